/*
 * Walks help-file HTML once, left to right, turning text runs and tags into inserted text and
 * formatting at a text cursor. run splits the input into runs and tags, skipping comments and
 * anything inside SCRIPT or HEAD. processRun collapses white space outside PRE and decodes
 * references. act compares each tag's name with upper-case names and acts on it. Tags that change
 * formatting store the insertion format under their name with save and take it back with restore.
 * InputHTML registers the rule and picture handlers and wraps the whole rendering in one edit
 * block.
 */
#include "htmlrenderer.h"

#include "helpobjects.h"
#include "helptextformat.h"
#include "htmlrenderer_p.h"
#include "httpdecode.h"
#include "tcss.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace dayloom {

namespace detail {

void Renderer::run(QString html)
{
    // A UTF-8 byte-order mark read as single-byte text, or decoded as such.
    if (html.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        html.remove(0, 3);
    else if (html.startsWith(QChar(0xFEFF)))
        html.remove(0, 1);

    const qsizetype n = html.size();
    qsizetype i = 0;
    // Once no "-->" follows, none follows any later comment either: looking
    // again for each would make a page of unclosed comments quadratic.
    bool commentEndsLeft = true;
    while (i < n) {
        if (html[i] != u'<') {
            // Text inside SCRIPT or HEAD is skipped one character at a time, up to the next '<'.
            if (m_inScript || m_inHead) {
                ++i;
                continue;
            }
            qsizetype next = html.indexOf(u'<', i);
            if (next < 0)
                next = n;
            // Everything up to the next '<', or to the end, is one run.
            processRun(html.mid(i, next - i));
            i = next;
            continue;
        }
        qsizetype p = i + 1;
        // Blanks between '<' and the name are allowed, so '< !--' and '< /b>' still count.
        while (p < n && html[p] == u' ')
            ++p;
        // A comment: its "-->" must end at the sixth character after "<" or later.
        if (commentEndsLeft && p < n && html[p] == u'!' && n - (p + 1) >= 5 &&
            QStringView(html).sliced(p + 1, 2) == QLatin1String("--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), p + 3);
            if (end >= 0) {
                i = end + 3;
                continue;
            }
            // This unclosed comment then falls through and is read as an ordinary tag up to the
            // next '>'.
            commentEndsLeft = false;
        }
        bool closing = false;
        if (p < n && html[p] == u'/') {
            closing = true;
            ++p;
        }
        const qsizetype gt = html.indexOf(u'>', p);
        // A '<' with no '>' after it ends the rendering, and the rest of the input is dropped.
        if (gt < 0)
            return;
        const Tag tag = parseTag(html.mid(p, gt - p).trimmed(), closing);
        i = gt + 1;
        act(tag);
    }
}

void Renderer::processRun(const QString &run)
{
    if (m_inStyle) {
        // Inside STYLE the run is kept for LoadCSSFromString at the closing tag instead of being
        // inserted; a later run replaces an earlier one.
        m_styleText = run;
        return;
    }
    QString text;
    text.reserve(run.size());
    for (QChar c : run) {
        if (c == u'\t')
            c = u' ';
        // Outside PRE, line breaks vanish and blanks, tabs included, collapse to one within the
        // run. A blank at the run's start is still kept.
        if (!m_inPre) {
            if (c == u'\r' || c == u'\n')
                continue;
            if (c == u' ' && text.endsWith(u' '))
                continue;
        }
        text.append(c);
    }
    // References are decoded after collapsing, so blanks they produce are not collapsed.
    text = httpDecode(QStringView(text));
    // A reference that decodes to byte 0 ends what is inserted of the run.
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    if (!text.isEmpty())
        insert(text);
}

void Renderer::setAlignment(Qt::Alignment value)
{
    // Alignment is set on the format of the cursor's current block, so it covers the whole
    // paragraph.
    QTextBlockFormat block = m_cursor.blockFormat();
    block.setAlignment(value);
    m_cursor.setBlockFormat(block);
}

void Renderer::addIndent(double left, double right)
{
    // Indents add up in points, so nested blocks accumulate. The margins never go below zero, even
    // when the running total does. Example: two BLOCKQUOTEs give 60 points, or 80 pixels.
    m_leftIndent += left;
    m_rightIndent += right;
    QTextBlockFormat block = m_cursor.blockFormat();
    block.setLeftMargin(std::max(0.0, m_leftIndent) * kPixelsPerPoint);
    block.setRightMargin(std::max(0.0, m_rightIndent) * kPixelsPerPoint);
    m_cursor.setBlockFormat(block);
}

void Renderer::applyStyleRules(const Tag &tag, const QString &element)
{
    // The tag's CLASS and ID go to DoCSS together with the element name, the insertion format and
    // the cursor.
    m_css.DoCSS(m_format, m_cursor, tag.attr(QLatin1String("CLASS")), tag.attr(QLatin1String("ID")), element);
}

void Renderer::save(const QString &tag)
{
    // There is one record per tag name, so a nested tag of the same name overwrites what the outer
    // one saved.
    SavedAttributes &record = m_saved[tag];
    record.size = m_format.size;
    record.colour = m_format.colour;
    record.fontName = m_format.fontName;
    record.style = m_format;
    record.alignment = alignment();
}

void Renderer::restore(const QString &tag)
{
    const auto found = m_saved.constFind(tag);
    // With nothing saved under the name, only the saved background, if any, is put back.
    if (found != m_saved.constEnd()) {
        if (alignment() != found->alignment)
            setAlignment(found->alignment);
        m_format.size = found->size;
        m_format.colour = found->colour;
        m_format.fontName = found->fontName;
        m_format.setStyle(found->style.bold, found->style.italic, found->style.underline, found->style.strikeout);
    }
    if (m_savedBackground)
        m_format.background = *m_savedBackground;
}

void Renderer::rememberLinkFormat()
{
    // The whole format is kept, but putBackLinkFormat restores only style, size, colour and font,
    // leaving the current background.
    m_linkSaved = m_format;
}

void Renderer::putBackLinkFormat()
{
    m_format.setStyle(m_linkSaved.bold, m_linkSaved.italic, m_linkSaved.underline, m_linkSaved.strikeout);
    m_format.size = m_linkSaved.size;
    m_format.colour = m_linkSaved.colour;
    m_format.fontName = m_linkSaved.fontName;
}

// A relative path is looked for in the current folder, then beside the help file.
// A path as the help file names it: a relative one lies beside the help file
// (or, for a text given without a folder, in the current folder).
QString Renderer::resolve(const QString &path) const
{
    if (path.isEmpty())
        return path;
    // Absolute paths are only normalised.
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    // With no folder for the help file, a relative path is taken against the process's current
    // folder.
    if (m_settings.folderForCSS.isEmpty())
        return QFileInfo(path).absoluteFilePath();
    return QDir::cleanPath(QDir(m_settings.folderForCSS).absoluteFilePath(path));
}

// The file a link names, as a full path: a "file:" address or a link without
// an address scheme; empty for anything else.
QString Renderer::linkedFile(const QString &href) const
{
    if (href.isEmpty() || href.startsWith(u'#'))
        return {};
    // Absolute paths are checked before QUrl, since a Windows path such as C:/x would otherwise
    // parse with a scheme of c.
    if (QDir::isAbsolutePath(href))
        return resolve(href);
    const QUrl url(href);
    if (url.scheme().isEmpty() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return resolve(url.path(QUrl::FullyDecoded));
    return {};
}

void Renderer::act(const Tag &tag)
{
    const QString &name = tag.name;
    const bool open = !tag.closing;
    if (name == QLatin1String("B")) {
        m_format.bold = open;
    } else if (name == QLatin1String("I")) {
        m_format.italic = open;
    } else if (name == QLatin1String("U")) {
        m_format.underline = open;
    } else if (name == QLatin1String("BR")) {
        newLine();
    } else if (name == QLatin1String("CENTER")) {
        // Alignment belongs to a whole paragraph: centred text gets paragraphs
        // of its own, so neither the text before nor the centred text itself
        // is realigned by the tag at its other end.
        if (!m_cursor.block().text().trimmed().isEmpty())
            newLine();
        // A closing CENTER always returns to left alignment, whatever alignment was in effect
        // before the opening one.
        setAlignment(open ? Qt::AlignHCenter : Qt::AlignLeft);
    } else if (name == QLatin1String("P")) {
        paragraph(tag);
    } else if (name == QLatin1String("UL") || name == QLatin1String("OL") || name == QLatin1String("LI")) {
        list(tag);
    } else if (name.size() == 2 && name[0] == u'H' && name[1] >= u'1' && name[1] <= u'5') {
        // H1 to H5 pass their level as a number. H6 and other names match no branch below and are
        // ignored.
        heading(tag, name[1].unicode() - u'0');
    } else if (name == QLatin1String("A")) {
        anchor(tag);
    } else if (name == QLatin1String("IMG")) {
        // IMG has no content, so a closing IMG is ignored.
        if (open)
            picture(tag);
    } else if (name == QLatin1String("HR")) {
        rule(tag);
    } else if (name == QLatin1String("PRE")) {
        if (open) {
            m_inPre = true;
            save(name);
            // PRE remembers its own size and font besides save, and a closing PRE without an open
            // one does nothing. Example: size 12 text becomes Courier New at 11 inside PRE or
            // CODE.
            m_preSize = m_format.size;
            m_preFont = m_format.fontName;
            newLine();
            m_format.fontName = QStringLiteral("Courier New");
            m_format.size = m_preSize - 1;
            applyStyleRules(tag, name);
        } else if (m_inPre) {
            m_inPre = false;
            newLine();
            m_format.fontName = m_preFont;
            m_format.size = m_preSize;
            restore(name);
        }
    } else if (name == QLatin1String("CODE")) {
        if (open) {
            save(name);
            m_codeSize = m_format.size;
            m_codeFont = m_format.fontName;
            m_format.fontName = QStringLiteral("Courier New");
            m_format.size = m_codeSize - 1;
            applyStyleRules(tag, name);
        } else {
            m_format.fontName = m_codeFont;
            m_format.size = m_codeSize;
            restore(name);
        }
    } else if (name == QLatin1String("STYLE")) {
        m_inStyle = open;
        if (!open) {
            // The collected style text is parsed when STYLE closes.
            m_css.LoadCSSFromString(m_styleText);
            m_styleText.clear();
        }
    } else if (name == QLatin1String("LINK")) {
        const QString href = tag.attr(QLatin1String("HREF"));
        // Only LINK with REL=STYLESHEET and an HREF loads a style sheet, and its path is resolved
        // like other paths.
        if (tag.attr(QLatin1String("REL")).toUpper() == QLatin1String("STYLESHEET") && !href.isEmpty())
            m_css.LoadCSSFromFile(resolve(href));
    } else if (name == QLatin1String("FONT")) {
        if (open) {
            save(name);
            m_fontOpen = true;
            applyStyleRules(tag, name);
            // Style-sheet rules are applied first, so FONT's own attributes override them.
            fontAttributes(tag);
        } else if (m_fontOpen) {
            m_fontOpen = false;
            restore(name);
        }
    } else if (name == QLatin1String("SPAN")) {
        if (open) {
            m_spanOpen = true;
            save(name);
            applyStyleRules(tag, name);
            // The STYLE attribute is applied after the sheet rules, so inline style wins.
            inlineStyle(tag.attr(QLatin1String("STYLE")));
        } else if (m_spanOpen) {
            m_spanOpen = false;
            restore(name);
        }
    } else if (name == QLatin1String("TABLE")) {
        // Tables are not laid out as grids. Each row starts after a dashed line, each cell goes on
        // a line of its own, and a closing dashed line ends the table.
        newLine();
        m_inTable = open;
        if (!open) {
            insert(QStringLiteral("---------"));
            newLine();
        }
    } else if (name == QLatin1String("TR")) {
        if (open && m_inTable) {
            newLine();
            insert(QStringLiteral("---------"));
            newLine();
        }
    } else if (name == QLatin1String("TD")) {
        if (open && m_inTable) {
            newLine();
            applyStyleRules(tag, name);
        }
    } else if (name == QLatin1String("TH")) {
        if (open) {
            save(name);
            m_format.setStyle(true, false, false, false);
            applyStyleRules(tag, name);
        } else {
            restore(name);
        }
    } else if (name == QLatin1String("BLOCKQUOTE")) {
        if (open) {
            save(name);
            newLine();
            // BLOCKQUOTE indents 30 points on each side. restore then puts back the format saved
            // just before, so the indent is the only lasting change.
            addIndent(30, 30);
            restore(name);
            applyStyleRules(tag, name);
        } else {
            newLine();
            addIndent(-30, -30);
            restore(name);
        }
    } else if (name == QLatin1String("CITE") || name == QLatin1String("Q")) {
        if (open) {
            save(name);
            m_format.italic = true;
            applyStyleRules(tag, name);
        } else {
            restore(name);
        }
    } else if (name == QLatin1String("SCRIPT")) {
        m_inScript = open;
    } else if (name == QLatin1String("HEAD")) {
        m_inHead = open;
    }
}

} // namespace detail

void InputHTML(QTextCursor &cursor, const QString &html, HelpLinkList &links, const HelpRenderSettings &settings)
{
    // Installing again on the same document does nothing, so repeated rendering reuses the
    // handler.
    installHelpObjects(cursor.document());
    // One edit block: the document lays out once, at the end.
    cursor.beginEditBlock();
    // The destructor ends the edit block however run is left, including by an exception.
    struct EndEdit {
        QTextCursor &cursor;
        ~EndEdit() { cursor.endEditBlock(); }
    } endEdit{cursor};
    // The renderer is a temporary that lives only for this call.
    detail::Renderer(cursor, links, settings).run(html);
}

} // namespace dayloom
