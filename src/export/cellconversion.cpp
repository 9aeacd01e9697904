/*
 * Turns a cell's text into Markdown, HTML or a CSV field for export. Rich text is parsed into
 * paragraphs of formatted spans and pictures by a sink that the RTF parser fills. Plain cell
 * markup is split instead into runs of characters that share one look. Both paths then escape the
 * text, wrap it in the format's marks and pass every link through exportableLink, which drops all
 * but web, mail and in-folder file addresses. Pictures go to a caller's saver, and boundedPicture
 * caps their size.
 */
#include "cellconversion.h"

#include <editing/markup/links.h>
#include <editing/markup/linksafety.h>
#include <editing/markup/markup.h>
#include <editing/rtf/rtf.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>

namespace dayloom {

namespace {

// The most one picture may take while it is decoded (before scaling); a
// larger one is left out and named rather than risk the memory of the machine.
constexpr int kPictureMemoryMegabytes = 256;

using rtf::Align;
using rtf::CharProps;

struct Span {
    QString text;
    CharProps props;
    int picture = -1; // index into the pictures; the span then has no text
};

struct Paragraph {
    QList<Span> spans;
    Align align = Align::Left;
};

// The paragraphs of rich text, as the parser finds them.
class RichTextSink final : public rtf::Sink {
public:
    // Text with the same properties as the previous text span is appended to it, so a paragraph
    // holds as few spans as possible; a picture span is never extended.
    void text(QStringView text, const CharProps &props) override
    {
        if (!m_current.spans.isEmpty() && m_current.spans.last().picture < 0 && m_current.spans.last().props == props)
            m_current.spans.last().text += text;
        else
            m_current.spans.append({text.toString(), props, -1});
    }
    void picture(const rtf::Picture &picture) override
    {
        // The span stores the index the picture gets in pictures, which is the list's size before
        // the append.
        m_current.spans.append({{}, {}, int(pictures.size())});
        pictures.append(picture);
    }
    void paragraphEnd(Align align) override
    {
        // The current paragraph is reset after it is moved out, so the next paragraph starts with
        // no spans.
        m_current.align = align;
        paragraphs.append(std::move(m_current));
        m_current = {};
    }
    void finish(Align align) override
    {
        // Text after the last paragraph end becomes a paragraph of its own, but an empty trailing
        // paragraph is not added.
        if (!m_current.spans.isEmpty())
            paragraphEnd(align);
    }

    QList<Paragraph> paragraphs;
    QList<rtf::Picture> pictures;

private:
    Paragraph m_current;
};

RichTextSink parsed(const QString &rtfText)
{
    RichTextSink sink;
    // The tables the parser fills are not used further here.
    rtf::Tables tables;
    rtf::parse(rtfText, sink, tables);
    return sink;
}

bool isBlank(const Paragraph &paragraph)
{
    // Also true for a paragraph with no spans; a picture always keeps a paragraph.
    return std::all_of(paragraph.spans.begin(), paragraph.spans.end(),
                       [](const Span &span) { return span.picture < 0 && span.text.trimmed().isEmpty(); });
}

bool insideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // Compares with both the cleaned folder path and its canonical form, which has links resolved
    // and is empty when the folder does not exist. The added '/' keeps "/plans2/a" from counting
    // as inside "/plans", and the folder itself does not count as inside.
    for (const QString &base : {QDir::cleanPath(folder), QFileInfo(folder).canonicalFilePath()})
        if (!base.isEmpty() && path.startsWith(base + u'/'))
            return true;
    return false;
}

// A stretch of a cell's visible text with one set of formats.
struct Run {
    QString text;
    bool bold = false, italic = false, strike = false, underline = false, highlight = false;
    QString link;
    bool sameLook(const Run &o) const
    {
        return bold == o.bold && italic == o.italic && strike == o.strike && underline == o.underline &&
               highlight == o.highlight && link == o.link;
    }
};

// Gives each character its own Run and ORs in the formats of every range that covers it, with
// ranges clamped to the text. It then sets links and merges neighbours that look the same.
// Example: "abc" with a bold range at 0 of length 2 gives the runs "ab" (bold) and "c".
QList<Run> runsOf(const QString &cellText)
{
    const CellMarkup markup = parseMarkup(cellText);
    QList<Run> chars(markup.text.size());
    for (qsizetype i = 0; i < markup.text.size(); ++i)
        chars[i].text = markup.text[i];
    for (const QTextLayout::FormatRange &range : markup.formats) {
        const QTextCharFormat &f = range.format;
        for (int i = std::max(0, range.start); i < std::min<qsizetype>(range.start + range.length, chars.size()); ++i) {
            Run &c = chars[i];
            c.bold |= f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() > QFont::Normal;
            c.italic |= f.fontItalic();
            c.strike |= f.fontStrikeOut();
            c.underline |= f.fontUnderline();
            c.highlight |= f.hasProperty(QTextFormat::BackgroundBrush);
        }
    }
    for (const MarkupLink &link : markup.links)
        for (int i = std::max(0, link.start); i < std::min<qsizetype>(link.start + link.length, chars.size()); ++i) {
            chars[i].link = link.target;
            chars[i].underline = false; // a link's own look
        }
    QList<Run> runs;
    for (const Run &c : std::as_const(chars)) {
        if (!runs.isEmpty() && runs.last().sameLook(c))
            runs.last().text += c.text;
        else
            runs.append(c);
    }
    return runs;
}

} // namespace

std::optional<ExportedPicture> boundedPicture(const rtf::Picture &picture, QString &why)
{
    QBuffer buffer;
    buffer.setData(picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPictureMemoryMegabytes);
    // The reader takes size and format from the picture's header without decoding it; only PNG and
    // JPEG pictures with a non-empty size go on.
    const QSize size = reader.size();
    const QByteArray format = reader.format();
    if (!size.isValid() || size.isEmpty() || (format != "png" && format != "jpeg")) {
        why = QCoreApplication::translate("dayloom::CellConversion", "not a picture that can be read");
        return std::nullopt;
    }
    // A picture within the bound on both sides is returned with its own bytes, untouched.
    if (size.width() <= kLargestExportedSide && size.height() <= kLargestExportedSide)
        return ExportedPicture{picture.bytes, format, size};
    // Scales to fit the square bound and keeps the ratio: 4096 x 3000 becomes 2048 x 1500. The
    // reader decodes at that size, and a decode that would pass the allocation limit yields a null
    // image.
    const QSize scaled = size.scaled(kLargestExportedSide, kLargestExportedSide, Qt::KeepAspectRatio);
    reader.setScaledSize(scaled);
    const QImage image = reader.read();
    if (image.isNull()) {
        why = QCoreApplication::translate("dayloom::CellConversion", "%1 x %2 pixels, too large to read")
                  .arg(size.width())
                  .arg(size.height());
        return std::nullopt;
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, format);
    // Re-encoded in the format it was read in; a JPEG is written at quality 90.
    if (format == "jpeg")
        writer.setQuality(90);
    if (!writer.write(image)) {
        why = writer.errorString();
        return std::nullopt;
    }
    return ExportedPicture{bytes, format, image.size()};
}

QString exportableLink(const QString &target, const QString &planFolder)
{
    // Web and mail addresses pass as they are, fully encoded. Any other link must resolve to a
    // local path inside planFolder, so with an empty planFolder every file link is dropped.
    const QUrl url = linkTargetUrl(target.trimmed());
    if (!url.isValid() || url.isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return url.toString(QUrl::FullyEncoded);
    if (const std::optional<QString> path = localLinkPath(url); path && insideFolder(*path, planFolder))
        return QUrl::fromLocalFile(*path).toString(QUrl::FullyEncoded);
    return {};
}

QString markdownSpan(const QString &text, bool bold, bool italic, bool strike, const QString &link)
{
    // Counts the leading blanks, then the trailing ones; trail stops where lead ended, so a text
    // of only blanks is counted once. Such a text comes back unchanged because body is empty.
    // Marks nest strike-out innermost and the link outermost: ("  hi ", bold, link L) gives "
    // [**hi**](<L>) ".
    qsizetype lead = 0;
    while (lead < text.size() && text[lead].isSpace())
        ++lead;
    qsizetype trail = 0;
    while (trail < text.size() - lead && text[text.size() - 1 - trail].isSpace())
        ++trail;
    QString body = markdownEscaped(text.mid(lead, text.size() - lead - trail));
    if (!body.isEmpty()) {
        if (strike)
            body = QStringLiteral("~~") + body + QStringLiteral("~~");
        if (italic)
            body = u'*' + body + u'*';
        if (bold)
            body = QStringLiteral("**") + body + QStringLiteral("**");
        if (!link.isEmpty())
            body = u'[' + body + QStringLiteral("](<") + link + QStringLiteral(">)");
    }
    return text.left(lead) + body + text.right(trail);
}

QString markdownEscaped(const QString &text)
{
    // Each of these characters gets a backslash before it wherever it stands, so "a_b" becomes
    // "a\_b"; an ampersand before a space, as in "a & b", is left alone.
    static const QString special = QStringLiteral("\\`*_[]<>|#~");
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // "&lt;" would be read as "<": an ampersand is escaped where it could begin an entity.
        const bool entity = c == u'&' && i + 1 < text.size() && (text[i + 1].isLetterOrNumber() || text[i + 1] == u'#');
        if (special.contains(c) || entity)
            out += u'\\';
        out += c;
    }
    return out;
}

QString markdownOfRichText(const QString &rtfText, const QString &planFolder, const PictureSaver &pictures)
{
    const RichTextSink rich = parsed(rtfText);
    QStringList blocks;
    // Blank paragraphs are skipped, and each other paragraph becomes one trimmed block; blocks are
    // set apart by a blank line, and paragraph alignment is not written. A picture appears only
    // when a saver is given and it returns a non-empty address.
    for (const Paragraph &paragraph : rich.paragraphs) {
        if (isBlank(paragraph))
            continue;
        QString out;
        for (const Span &span : paragraph.spans) {
            if (span.picture >= 0) {
                const QString link = pictures ? pictures(rich.pictures.at(span.picture)) : QString();
                if (!link.isEmpty())
                    out += QStringLiteral("![](<") + link + QStringLiteral(">)");
                continue;
            }
            out += markdownSpan(span.text, span.props.bold, span.props.italic, span.props.strike,
                                exportableLink(span.props.link, planFolder));
        }
        // Line ends only where the text broke its line, as hard breaks.
        out.replace(u'\r', u' ');
        out.replace(u'\n', u' ');
        // A line separator becomes a backslash followed by a newline, which Markdown reads as a
        // hard break.
        out.replace(QChar(0x2028), QLatin1String("\\\n"));
        blocks << out.trimmed();
    }
    return blocks.join(QStringLiteral("\n\n"));
}

QString htmlOfRichText(const QString &rtfText, const QString &planFolder, const PictureSaver &pictures)
{
    const RichTextSink rich = parsed(rtfText);
    QString out;
    for (const Paragraph &paragraph : rich.paragraphs) {
        if (isBlank(paragraph))
            continue;
        // Only centre and right alignment get a style; every other alignment gives a plain
        // paragraph.
        switch (paragraph.align) {
        case Align::Center:
            out += QStringLiteral("<p style=\"text-align:center\">");
            break;
        case Align::Right:
            out += QStringLiteral("<p style=\"text-align:right\">");
            break;
        default:
            out += QStringLiteral("<p>");
        }
        for (const Span &span : paragraph.spans) {
            if (span.picture >= 0) {
                const QString link = pictures ? pictures(rich.pictures.at(span.picture)) : QString();
                if (!link.isEmpty())
                    out += QStringLiteral("<img src=\"") + link.toHtmlEscaped() +
                           QStringLiteral("\" alt=\"\" style=\"max-width:100%\">");
                continue;
            }
            // The text is escaped before any tags are added. Marks nest highlight innermost, then
            // underline, strike-out, italic and bold, with the link outermost.
            QString body = span.text.toHtmlEscaped();
            body.replace(QChar(0x2028), QLatin1String("<br>"));
            if (span.props.background > 0)
                body = QStringLiteral("<mark>") + body + QStringLiteral("</mark>");
            if (span.props.underline)
                body = QStringLiteral("<u>") + body + QStringLiteral("</u>");
            if (span.props.strike)
                body = QStringLiteral("<s>") + body + QStringLiteral("</s>");
            if (span.props.italic)
                body = QStringLiteral("<i>") + body + QStringLiteral("</i>");
            if (span.props.bold)
                body = QStringLiteral("<b>") + body + QStringLiteral("</b>");
            const QString link = exportableLink(span.props.link, planFolder);
            if (!link.isEmpty())
                body = QStringLiteral("<a href=\"") + link.toHtmlEscaped() + QStringLiteral("\">") + body +
                       QStringLiteral("</a>");
            out += body;
        }
        out += QStringLiteral("</p>\n");
    }
    return out;
}

QString withLineFeeds(QString text)
{
    // CRLF must be replaced first: replacing single CRs first would turn "a\r\nb" into "a\n\nb",
    // two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QString htmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString markdownOfMarkup(const QString &cellText, const QString &lineBreak, const QString &planFolder)
{
    QString out;
    // Underline and highlight have no Markdown form and are not written; lineBreak replaces every
    // line feed only after all breaks are normalised.
    for (const Run &run : runsOf(cellText))
        out += markdownSpan(run.text, run.bold, run.italic, run.strike, exportableLink(run.link, planFolder));
    return withLineFeeds(out).replace(u'\n', lineBreak);
}

QString htmlOfMarkup(const QString &cellText, const QString &planFolder)
{
    // Cell text that is RTF is written as its plain text only, escaped, with no formats or links;
    // its line breaks stay as line feeds.
    if (isRtf(cellText))
        return htmlEscaped(withLineFeeds(cellPlainText(cellText)));
    QString out;
    for (const Run &run : runsOf(cellText)) {
        QString body = htmlEscaped(withLineFeeds(run.text));
        if (run.highlight)
            body = QStringLiteral("<mark>") + body + QStringLiteral("</mark>");
        if (run.underline)
            body = QStringLiteral("<u>") + body + QStringLiteral("</u>");
        if (run.strike)
            body = QStringLiteral("<s>") + body + QStringLiteral("</s>");
        if (run.italic)
            body = QStringLiteral("<i>") + body + QStringLiteral("</i>");
        if (run.bold)
            body = QStringLiteral("<b>") + body + QStringLiteral("</b>");
        const QString link = exportableLink(run.link, planFolder);
        if (!link.isEmpty())
            body = QStringLiteral("<a href=\"") + htmlEscaped(link) + QStringLiteral("\">") + body +
                   QStringLiteral("</a>");
        out += body;
    }
    return out;
}

QString csvField(const QString &text)
{
    // A spreadsheet runs a field that starts like a formula; an apostrophe before it keeps it text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // "=SUM(A1)" is written as '=SUM(A1). "a,b" is written with quotes around it, and a quote
    // inside a field is doubled, so say "hi" becomes "say ""hi""". The apostrophe goes in before
    // quoting is decided.
    const QString field = !text.isEmpty() && formulaStarts.contains(text.front()) ? u'\'' + text : text;
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r'))
        return field;
    return u'"' + QString(field).replace(u'"', QLatin1String("\"\"")) + u'"';
}

} // namespace dayloom
