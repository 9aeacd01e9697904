// Lines on screen, scrolling, and content building without HTML.
#include "helpdisplay.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace dayloom {

namespace {

// Lays a block out if the document has not done so yet, and returns its lines.
int linesOf(const QTextDocument *document, const QTextBlock &block)
{
    // blockBoundingRect lays the block out on demand. A block with no layout or no lines counts as
    // one line, so empty paragraphs are still counted.
    document->documentLayout()->blockBoundingRect(block);
    return block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
}

} // namespace

// Every block gets laid out, so the cost grows with the length of the document.
int THelpDisplay::lineCount() const
{
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        count += linesOf(document(), block);
    return count;
}

int THelpDisplay::lineOfPosition(int position) const
{
    int line = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int lines = linesOf(document(), block);
        // A position past the last block falls into the last block. If it has no line there, it
        // counts as the block's first line. For example, with a first block of 3 lines, a position
        // on the second line of the next block gives 3 + 1 = 4.
        if (block.contains(position) || !block.next().isValid()) {
            const QTextLine textLine = block.layout()->lineForTextPosition(position - block.position());
            return line + (textLine.isValid() ? textLine.lineNumber() : 0);
        }
        line += lines;
    }
    return 0;
}

int THelpDisplay::lineStart(int line) const
{
    // Negative lines give -1, and so do lines past the end.
    if (line < 0)
        return -1;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int lines = linesOf(document(), block);
        if (line < lines) {
            const QTextLayout *layout = block.layout();
            return block.position() + (layout && layout->lineCount() > line ? layout->lineAt(line).textStart() : 0);
        }
        line -= lines;
    }
    return -1;
}

QString THelpDisplay::lineText(int line) const
{
    const int start = lineStart(line);
    if (start < 0)
        return {};
    const QTextBlock block = document()->findBlock(start);
    const QTextLine textLine = block.layout()->lineForTextPosition(start - block.position());
    // An empty block has no valid line, and its whole text, which is empty, is returned.
    if (!textLine.isValid())
        return block.text();
    return block.text().mid(textLine.textStart(), textLine.textLength());
}

void THelpDisplay::scrollLineToTop(int line, bool select, int offsetPercent)
{
    const int start = lineStart(line);
    if (start < 0)
        return;
    const QTextBlock block = document()->findBlock(start);
    document()->documentLayout()->blockBoundingRect(block);
    const QTextLine textLine = block.layout()->lineForTextPosition(start - block.position());
    // The line's y in document coordinates is the block layout's position plus the line's offset
    // within it.
    const double y = block.layout()->position().y() + (textLine.isValid() ? textLine.y() : 0);
    verticalScrollBar()->setValue(static_cast<int>(y) -
                                  static_cast<int>(std::nearbyint(viewport()->height() * offsetPercent / 100.0)));
    if (select) {
        QTextCursor cursor(document());
        cursor.setPosition(start);
        setTextCursor(cursor);
    }
}

int THelpDisplay::ScrollLine() const
{
    if (!isVisible())
        return 0;
    return lineAtY(verticalScrollBar()->value());
}

// The first line that reaches below the document's y.
int THelpDisplay::lineAtY(double y) const
{
    int line = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int lines = linesOf(document(), block);
        const QTextLayout *layout = block.layout();
        const double top = layout ? layout->position().y() : 0;
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine textLine = layout->lineAt(i);
            if (top + textLine.y() + textLine.height() > y + 0.5)
                return line + i;
        }
        line += lines;
    }
    // A y below all text gives the last line, or 0 for an empty document.
    return std::max(0, line - 1);
}

void THelpDisplay::setScrollLine(int line)
{
    if (isVisible())
        scrollLineToTop(line, true);
}

void THelpDisplay::ScrollToTop()
{
    verticalScrollBar()->setValue(0);
}

void THelpDisplay::ScrollToBottom()
{
    // The last line goes to the top of the view and the caret goes to its start.
    scrollLineToTop(lineCount() - 1, true);
}

int THelpDisplay::lastVisibleLine() const
{
    // Measured 3 pixels above the bottom edge, so a line that only begins in those last pixels is
    // not counted.
    return lineAtY(verticalScrollBar()->value() + viewport()->height() - 3);
}

void THelpDisplay::AddText(const QString &text, const QColor &color, const QColor &backcol)
{
    QTextCursor cursor = textCursor();
    // The format starts from the caret's, and the styles below are reset so that heading and link
    // styles do not carry over. The colours stay as the caret had them unless new ones are given.
    QTextCharFormat format = cursor.charFormat();
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    if (color.isValid())
        format.setForeground(color);
    if (backcol.isValid())
        format.setBackground(backcol);
    cursor.insertText(text, format);
    setTextCursor(cursor);
}

void THelpDisplay::AddLine(const QString &text, const QColor &color, const QColor &backcol)
{
    QTextCursor cursor = textCursor();
    // Text is always added at the end, whatever the caret's position.
    cursor.movePosition(QTextCursor::End);
    // The first line goes into the empty first paragraph, with no blank paragraph above it.
    if (!document()->isEmpty())
        cursor.insertBlock();
    setTextCursor(cursor);
    AddText(text, color, backcol);
}

void THelpDisplay::AddBlankLine()
{
    AddLine(QString(), palette().color(QPalette::Text));
}

namespace {

void setBlockAlignment(QTextEdit *edit, Qt::Alignment alignment)
{
    QTextCursor cursor = edit->textCursor();
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    edit->setTextCursor(cursor);
}

void insertStyled(QTextEdit *edit, const QString &text, int sizeIncrease, bool bold, bool italic, const QColor &color,
                  const QColor &backcol)
{
    QTextCursor cursor = edit->textCursor();
    QTextCharFormat format;
    // Sizes are relative to the widget's font. At 12 points a main heading gets 19 and a
    // subheading gets 14.
    format.setFontPointSize(edit->font().pointSize() + sizeIncrease);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    if (color.isValid())
        format.setForeground(color);
    if (backcol.isValid())
        format.setBackground(backcol);
    cursor.insertText(text, format);
    edit->setTextCursor(cursor);
}

} // namespace

void THelpDisplay::AddSubHeading(const QString &text, const QColor &color, const QColor &backcol)
{
    setBlockAlignment(this, Qt::AlignHCenter);
    insertStyled(this, text, 2, true, ItalicHeading, color, backcol);
    // insertBlock copies the current paragraph format, so both blank paragraphs start centred.
    // Only the last one, where the caret ends, is set back to left.
    AddBlankLine();
    AddBlankLine();
    setBlockAlignment(this, Qt::AlignLeft);
}

void THelpDisplay::AddMainHeading(const QString &text, const QColor &color, const QColor &backcol)
{
    setBlockAlignment(this, Qt::AlignHCenter);
    // A main heading is never italic. A subheading follows ItalicHeading.
    insertStyled(this, text, 7, true, false, color, backcol);
    AddBlankLine();
    AddBlankLine();
    setBlockAlignment(this, Qt::AlignLeft);
}

} // namespace dayloom
