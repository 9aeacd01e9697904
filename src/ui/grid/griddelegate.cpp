#include "griddelegate.h"

#include "celleditor.h"

#include <editing/markup/markup.h>
#include <editing/markup/markuplayout.h>
#include <editing/markup/richeditorhighlighter.h>
#include <editing/rtf/rtf.h>
#include <pages/pagetablemodel.h>
#include <ui/platform/colourcontrast.h>

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace dayloom {

namespace {

quint64 cacheKey(const QModelIndex &index)
{
    return (quint64(quint32(index.row())) << 32) | quint32(index.column());
}

// A rich cell drawn as its plain lines: no markup, line breaks kept.
CellMarkup plainLines(const QString &cellText)
{
    QString text = richCellPlainText(cellText);
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    CellMarkup markup;
    markup.text = text;
    return markup;
}

// Web and mail addresses written as plain text become links of their own.
void addAddressLinks(CellMarkup &markup)
{
    static const QRegularExpression address(QStringLiteral(R"((?:https?://|ftp://|mailto:|www\.)[^\s<>"]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QTextCharFormat look;
    look.setForeground(markupLinkColour);
    look.setFontUnderline(true);
    for (auto it = address.globalMatch(markup.text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        int start = int(match.capturedStart());
        QString target = match.captured();
        // A sentence's full stop or closing bracket is not part of the address.
        while (!target.isEmpty() && QStringLiteral(".,;:!?)'").contains(target.back()))
            target.chop(1);
        if (target.isEmpty() || !markup.linkAt(start).isEmpty())
            continue;
        markup.links.append({start, int(target.size()), target});
        markup.formats.append({start, int(target.size()), look});
    }
}

// The links the rich editor finds by itself ("Show URLs"), shown as links once it is closed.
void addDetectedLinks(CellMarkup &markup, const QColor &colour)
{
    QTextCharFormat look;
    look.setForeground(colour);
    look.setFontUnderline(true);
    for (const DetectedLink &link : detectLinks(markup.text)) {
        markup.links.append({link.start, link.length, link.target});
        markup.formats.append({link.start, link.length, look});
    }
}

// The same links in a rich cell's formatted document.
void markDetectedLinks(QTextDocument &document, const QColor &colour)
{
    QTextCharFormat look;
    look.setForeground(colour);
    look.setFontUnderline(true);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const DetectedLink &link : detectLinks(block.text())) {
            QTextCursor cursor(&document);
            cursor.setPosition(block.position() + link.start);
            cursor.setPosition(block.position() + link.start + link.length, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(look);
        }
    }
}

// A formatted rich cell's own text colours on a dark background, lightened until they read (black text
// written on a light page would vanish there).
void lightenDocumentColours(QTextDocument &document, const QColor &background)
{
    if (!background.isValid() || luminance(background) >= 0.5)
        return;
    // Gathered first: changing a format splits and joins the fragments being walked.
    QList<std::pair<QTextCursor, QColor>> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            const QColor ink = format.foreground().color();
            if (contrast(ink, background) >= 4.5)
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            changes.append({cursor, lightenedToContrast(ink, background, 4.5)});
        }
    }
    for (auto &[cursor, colour] : changes) {
        QTextCharFormat readable;
        readable.setForeground(colour);
        cursor.mergeCharFormat(readable);
    }
}

// Lightens a colour, keeping its hue, until it reads on a dark background.
QColor lightenedToRead(const QColor &colour, const QColor &background)
{
    return lightenedToContrast(colour, background, 4.5);
}

// The colour text is drawn in: its own colour while it reads 4.5:1 on the cell, else that colour made darker
// or lighter, hue kept, until it does. Text without a colour of its own (the grid's colour) gives way to the
// palette's text, or to black or white, whichever reads.
QColor readableText(const QColor &text, bool ownText, const QColor &background, const QPalette &palette)
{
    constexpr double kReadable = 4.5;
    if (contrast(text, background) >= kReadable)
        return text;
    if (ownText)
        return contrastingColour(text, background, kReadable);
    const QColor paletteText = palette.color(QPalette::Text);
    if (contrast(paletteText, background) >= kReadable)
        return paletteText;
    return contrast(QColor(Qt::black), background) >= contrast(QColor(Qt::white), background) ? QColor(Qt::black)
                                                                                              : QColor(Qt::white);
}

// Markup's own colours (links, coloured words) on a dark background, made readable the same way.
void lightenMarkupColours(CellMarkup &markup, const QColor &background)
{
    if (!background.isValid() || luminance(background) >= 0.5)
        return;
    for (QTextLayout::FormatRange &range : markup.formats) {
        // Highlighted words keep their dark text on their own light marker.
        if (range.format.hasProperty(QTextFormat::ForegroundBrush) &&
            !range.format.hasProperty(QTextFormat::BackgroundBrush))
            range.format.setForeground(lightenedToRead(range.format.foreground().color(), background));
    }
}

// Whether the cell's view has painted the palette's base under its cells already (its viewport fills itself).
bool baseUnderCells(const QStyleOptionViewItem &option)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    return view && view->viewport()->autoFillBackground() && view->viewport()->backgroundRole() == QPalette::Base &&
           option.palette.brush(QPalette::Base).style() == Qt::SolidPattern;
}

} // namespace

struct GridDelegate::Entry {
    QString source;
    QFont font;
    QColor background;
    QColor linkColour; // of the links found in a rich cell's text; invalid when it shows none
    bool rich = false;
    std::unique_ptr<MarkupLayout> layout;
    std::unique_ptr<QTextDocument> document; // a rich cell holding RTF, drawn with its formatting
    QSizeF pictureRoom;                      // the cell size its pictures were decoded for
    qreal pictureRatio = 0;
};

GridDelegate::GridDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

GridDelegate::~GridDelegate() = default;

void GridDelegate::setAutoLinks(bool on)
{
    if (on != m_autoLinks) {
        m_autoLinks = on;
        clearCache();
    }
}

void GridDelegate::clearCache()
{
    m_cache.clear();
}

void GridDelegate::forget(const QModelIndex &index)
{
    m_cache.remove(cacheKey(index));
}

QRect GridDelegate::textRect(const QRect &cellRect)
{
    return cellRect.adjusted(kTextMargin, 1, -kTextMargin, -1);
}

QFont GridDelegate::cellFont(const QFont &base, const QModelIndex &index)
{
    const FontStyle style = FontStyle::fromInt(index.data(FontStyleRole).toInt());
    if (!style)
        return base;
    QFont font = base;
    font.setBold(style.testFlag(Bold));
    font.setItalic(style.testFlag(Italic));
    font.setUnderline(style.testFlag(Underline));
    font.setStrikeOut(style.testFlag(StrikeOut));
    return font;
}

MarkupLayout &GridDelegate::layoutFor(const QModelIndex &index, const QFont &font, const QColor &background) const
{
    return *entryFor(index, font, background, {}).layout;
}

GridDelegate::Entry &GridDelegate::entryFor(const QModelIndex &index, const QFont &font, const QColor &background,
                                            const QColor &linkColour) const
{
    const QString source = index.data(Qt::DisplayRole).toString();
    const bool rich = m_isRich && m_isRich(index);
    const bool richLinks = rich && m_richLinks && m_richLinks();
    std::shared_ptr<Entry> &entry = m_cache[cacheKey(index)];
    // Measuring (no background given) takes the layout whatever colours it was made for; so does a rich cell,
    // whose colours are its own, so selecting it never reads its RTF again.
    if (!entry || entry->source != source || entry->rich != rich || entry->font != font ||
        entry->linkColour.isValid() != richLinks ||
        (richLinks && linkColour.isValid() && entry->linkColour != linkColour) ||
        (background.isValid() && entry->background != background && (!rich || !entry->background.isValid()))) {
        entry = std::make_shared<Entry>();
        entry->source = source;
        entry->font = font;
        entry->rich = rich;
        entry->background = background;
        if (richLinks)
            entry->linkColour = linkColour.isValid() ? linkColour : QColor(markupLinkColour);
        CellMarkup markup = rich ? plainLines(source) : parseMarkup(source);
        if (m_autoLinks && !rich)
            addAddressLinks(markup);
        if (richLinks)
            addDetectedLinks(markup, entry->linkColour);
        lightenMarkupColours(markup, background);
        entry->layout = std::make_unique<MarkupLayout>(std::move(markup), font);
    }
    return *entry;
}

QTextDocument &GridDelegate::documentFor(Entry &entry, const QSizeF &room, qreal pixelRatio) const
{
    // Pictures are decoded for the cell they are shown in; a cell grown well
    // past that (a larger window, a finer screen) reads them again.
    const bool grown = room.width() > entry.pictureRoom.width() * 1.25 ||
                       room.height() > entry.pictureRoom.height() * 1.25 || pixelRatio > entry.pictureRatio;
    if (!entry.document || grown) {
        entry.document = std::make_unique<QTextDocument>();
        entry.document->setDefaultFont(entry.font);
        entry.document->setDocumentMargin(0);
        entry.document->setUndoRedoEnabled(false);
        readRtf(QStringView(entry.source), *entry.document, RtfDisplay{room, pixelRatio, true});
        lightenDocumentColours(*entry.document, entry.background);
        if (entry.linkColour.isValid())
            markDetectedLinks(*entry.document, entry.linkColour);
        entry.pictureRoom = room;
        entry.pictureRatio = pixelRatio;
    }
    return *entry.document;
}

bool GridDelegate::isDark(const QPalette &palette)
{
    return luminance(palette.color(QPalette::Base)) < 0.5;
}

QColor GridDelegate::pageColour(const QColor &colour, const QPalette &palette)
{
    return isDark(palette) ? darkEquivalent(colour, palette.color(QPalette::Base)) : colour;
}

QColor GridDelegate::cellBackground(const QModelIndex &index, bool selected, const QPalette &palette)
{
    if (selected)
        return pageColour(selectionColour(), palette);
    const QVariant fill = index.data(Qt::BackgroundRole);
    return fill.canConvert<QBrush>() ? pageColour(fill.value<QBrush>().color(), palette)
                                     : palette.color(QPalette::Base);
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor background = cellBackground(index, selected, option.palette);
    QColor text = m_textColour;
    bool ownText = false;
    const QVariant ink = index.data(Qt::ForegroundRole);
    if (ink.canConvert<QBrush>()) {
        text = ink.value<QBrush>().color();
        ownText = true;
    }
    text = readableText(text, ownText, background, option.palette);
    // Filling a cell costs as much as drawing its text: a plain cell leaves the base its view painted.
    if (background != option.palette.color(QPalette::Base) || !baseUnderCells(option))
        painter->fillRect(option.rect, background);
    paintContent(painter, option, index, background, text);
    if (option.state.testFlag(QStyle::State_HasFocus))
        drawCurrentCellFrame(*painter, option.rect, currentCellColour(background, option.palette));
}

QColor GridDelegate::currentCellColour(const QColor &background, const QPalette &palette)
{
    // WCAG's non-text contrast: the frame must stand out 3:1 from the cell it marks, headings and
    // coloured finance cells included; the highlight keeps its hue, only darker or lighter.
    constexpr double kNonTextContrast = 3.0;
    return contrastingColour(palette.color(QPalette::Active, QPalette::Highlight), background, kNonTextContrast);
}

void GridDelegate::drawCurrentCellFrame(QPainter &painter, const QRect &cell, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect frame = cell.adjusted(0, 0, -1, -1);
    for (int ring = 0; ring < kCurrentFrameWidth; ++ring) {
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(ring, ring, -ring, -ring));
    }
    painter.restore();
}

void GridDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                const QColor &background, const QColor &text) const
{
    const QFont font = cellFont(option.font, index);
    Entry &entry = entryFor(index, font, background, linkColour(background, option.palette));
    MarkupLayout &layout = *entry.layout;
    // A picture alone has no text, yet is drawn.
    if (entry.rich && isRtf(entry.source)) {
        const QRect area = textRect(option.rect);
        drawRichCell(*painter, area, documentFor(entry, area.size(), painter->device()->devicePixelRatioF()));
        return;
    }
    if (layout.markup().text.isEmpty())
        return;
    const auto alignment = Qt::Alignment::fromInt(index.data(Qt::TextAlignmentRole).toInt());
    layout.draw(*painter, textRect(option.rect), alignment, index.data(WordWrapRole).toBool(), text);
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Rows and columns take their sizes from the page, never from the contents.
    Q_UNUSED(index)
    return option.rect.size();
}

QColor GridDelegate::linkColour(const QColor &background, const QPalette &palette)
{
    constexpr double kReadable = 4.5;
    return contrastingColour(palette.color(QPalette::Link), background, kReadable);
}

QString GridDelegate::linkAt(const QModelIndex &index, const QRect &cellRect, const QFont &font,
                             const QPoint &point) const
{
    const QFont drawn = cellFont(font, index);
    Entry &entry = entryFor(index, drawn, {}, {});
    if (entry.rich && entry.linkColour.isValid() && isRtf(entry.source)) {
        // A formatted rich cell is drawn from its document: the point is looked up there, as drawn.
        if (!entry.document)
            return {};
        const QPointF inside = point - textRect(cellRect).topLeft();
        const int position = entry.document->documentLayout()->hitTest(inside, Qt::ExactHit);
        const QTextBlock block = entry.document->findBlock(position);
        if (position < 0 || !block.isValid())
            return {};
        for (const DetectedLink &link : detectLinks(block.text())) {
            const int offset = position - block.position();
            if (offset >= link.start && offset < link.start + link.length)
                return link.target;
        }
        return {};
    }
    MarkupLayout &layout = *entry.layout;
    if (layout.markup().links.isEmpty())
        return {};
    const auto alignment = Qt::Alignment::fromInt(index.data(Qt::TextAlignmentRole).toInt());
    return layout.linkAt(textRect(cellRect), alignment, index.data(WordWrapRole).toBool(), point);
}

bool GridDelegate::textFits(const QModelIndex &index, const QRect &cellRect, const QFont &font) const
{
    const QFont drawn = cellFont(font, index);
    MarkupLayout &layout = layoutFor(index, drawn);
    const QString &shown = layout.markup().text;
    if (shown.isEmpty())
        return true;
    const QRect area = textRect(cellRect);
    const bool wrap = index.data(WordWrapRole).toBool();
    const auto alignment = Qt::Alignment::fromInt(index.data(Qt::TextAlignmentRole).toInt());
    layout.layout(area.width(), wrap, alignment, area.height() + 1);
    if (layout.height() > area.height() + 1)
        return false;
    if (wrap)
        return true;
    // Unwrapped lines are cut at the right edge; measured at the cell's own font (larger markup sizes aside).
    const QFontMetrics metrics(drawn);
    for (const QString &line : shown.split(QChar::LineSeparator)) {
        if (metrics.horizontalAdvance(line) > area.width())
            return false;
    }
    return true;
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option)
    const auto kind = EditorKind(index.data(EditorRole).toInt());
    QWidget *editor = createCellEditor(kind, parent);
    if (!editor)
        return nullptr;
    editor->setFont(parent->font());
    editor->setAutoFillBackground(true);
    if (m_editorSetup)
        m_editorSetup(editor, index);
    m_editor = editor;
    m_editorIndex = index;
    return editor;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    setCellEditorText(editor, index.data(Qt::EditRole).toString());
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *rich = qobject_cast<RichCellEditor *>(editor); rich && !rich->isChanged())
        return;
    QString text = cellEditorText(editor);
    if (m_commitFilter)
        text = m_commitFilter(index, text);
    const QString before = index.data(Qt::EditRole).toString();
    model->setData(index, text, Qt::EditRole);
    const QString after = index.data(Qt::EditRole).toString();
    if (after != before && m_editStored)
        m_editStored(index, before, after);
}

void GridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);
    const bool multiLine = qobject_cast<RichCellEditor *>(editor) != nullptr;
    switch (event->type()) {
    case QEvent::FocusOut: {
        // A message box, a dialog or a menu taking the focus leaves the edit
        // open: the person answers it and goes on typing where they were, and
        // a command that asked never finds its editor gone.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        // Esc in the notes keeps what was typed, as leaving the cell does;
        // a one-line editor keeps Esc as cancel.
        if (key->key() == Qt::Key_Escape && multiLine) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
        // Enter in a one-line editor stores the text and moves on as Tab
        // does, so a list is typed item by item; in the notes it is a line
        // break. The editor sees the key first, as with Qt's own handling.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !multiLine) {
            QPointer<QWidget> ending(editor);
            QMetaObject::invokeMethod(
                this,
                [this, ending] {
                    if (!ending || ending != m_editor)
                        return;
                    emit commitData(ending);
                    emit closeEditor(ending, QAbstractItemDelegate::EditNextItem);
                },
                Qt::QueuedConnection);
            return false;
        }
        break;
    }
    default:
        break;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == m_editor) {
        m_editor = nullptr;
        m_editorIndex = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

} // namespace dayloom
