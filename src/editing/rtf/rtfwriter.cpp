/*
 * Turns a QTextDocument into RTF text. Writer::run first walks every fragment to gather the font
 * table, with the document's default font at index 0, and the colour table, with index 0
 * automatic. It then writes the header and, for each block, \pard, the block's alignment, its
 * fragments and \par. Formatting is written only where it changes: m_current holds the properties
 * last written, and switchTo emits words for the differences. m_needDelimiter records that a
 * control word was just written, so the next literal character gets a space before it.
 */
#include "rtf.h"
#include "rtfparser.h"

#include <planner/cp1252.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cmath>

namespace dayloom {

namespace {

// Character properties as written, with font and colours given as indices into the writer's
// tables.
struct RunProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int font = 0;
    int halfPoints = 24;
    int foreground = 0;
    int background = 0;
};

class Writer {
public:
    explicit Writer(const QTextDocument &doc) : m_doc(doc)
    {
        m_fonts.append(doc.defaultFont().family());
        const qreal points = doc.defaultFont().pointSizeF();
        // The default size in half-points: a 10.5 pt default font gives \fs21, and a font without
        // a point size gives 24.
        m_defaults.halfPoints = points > 0 ? int(std::lround(points * 2)) : 24;
        m_colours.append(QColor()); // index 0: automatic
    }

    QString run();

private:
    void collectTables();
    RunProps propsOf(const QTextCharFormat &format) const;
    int fontIndex(const QTextCharFormat &format) const;
    void word(const char *controlWord, int param = INT_MIN);
    void switchTo(const RunProps &props);
    void writeText(QStringView text);
    void writeFragment(const QTextFragment &fragment);
    void writePicture(const QTextImageFormat &format);

    const QTextDocument &m_doc;
    QStringList m_fonts;
    QList<QColor> m_colours;
    RunProps m_defaults;
    RunProps m_current;
    QString m_out;
    bool m_needDelimiter = false;
};

QStringList familiesOf(const QTextCharFormat &format)
{
    return format.fontFamilies().toStringList();
}

void Writer::collectTables()
{
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QStringList families = familiesOf(format);
            // Only the first family of each format goes into the table, and each family only once.
            if (!families.isEmpty() && !families.first().isEmpty() && !m_fonts.contains(families.first()))
                m_fonts.append(families.first());
            for (const QBrush &brush : {format.foreground(), format.background()}) {
                // Colours are tabled only for brushes that are set, each distinct colour once.
                if (brush.style() != Qt::NoBrush && !m_colours.contains(brush.color()))
                    m_colours.append(brush.color());
            }
        }
    }
}

int Writer::fontIndex(const QTextCharFormat &format) const
{
    const QStringList families = familiesOf(format);
    if (families.isEmpty())
        return 0;
    // A family not found in the table, such as an empty name, falls back to font 0.
    return std::max<qsizetype>(0, m_fonts.indexOf(families.first()));
}

RunProps Writer::propsOf(const QTextCharFormat &format) const
{
    RunProps p = m_defaults;
    // Weights from DemiBold up are written as bold.
    p.bold = format.fontWeight() >= QFont::DemiBold;
    p.italic = format.fontItalic();
    p.underline = format.fontUnderline();
    p.strike = format.fontStrikeOut();
    p.font = fontIndex(format);
    // Without a point size of its own, a fragment keeps the document default.
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        p.halfPoints = int(std::lround(format.fontPointSize() * 2));
    if (format.foreground().style() != Qt::NoBrush)
        p.foreground = int(m_colours.indexOf(format.foreground().color()));
    if (format.background().style() != Qt::NoBrush)
        p.background = int(m_colours.indexOf(format.background().color()));
    return p;
}

void Writer::word(const char *controlWord, int param)
{
    m_out += QLatin1Char('\\');
    m_out += QLatin1String(controlWord);
    // INT_MIN marks a word without a parameter.
    if (param != INT_MIN)
        m_out += QString::number(param);
    // A delimiter is now owed before any literal text that follows.
    m_needDelimiter = true;
}

void Writer::switchTo(const RunProps &p)
{
    RunProps &c = m_current;
    if (p.bold != c.bold)
        word(p.bold ? "b" : "b0");
    if (p.italic != c.italic)
        word(p.italic ? "i" : "i0");
    if (p.underline != c.underline)
        word(p.underline ? "ul" : "ulnone");
    if (p.strike != c.strike)
        word(p.strike ? "strike" : "strike0");
    if (p.font != c.font)
        word("f", p.font);
    if (p.halfPoints != c.halfPoints)
        word("fs", p.halfPoints);
    if (p.foreground != c.foreground)
        word("cf", p.foreground);
    if (p.background != c.background)
        word("highlight", p.background);
    c = p;
}

void Writer::writeText(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const char16_t u = ch.unicode();
        if (u == '\t') {
            word("tab");
            continue;
        }
        // Line separators and stray CR or LF inside a block become \line, not new paragraphs.
        if (u == 0x2028 || u == '\n' || u == '\r') {
            word("line");
            continue;
        }
        if (u == 0x00A0) {
            // \~ is a control symbol, so it needs no delimiter and clears any delimiter owed.
            m_out += QLatin1String("\\~");
            m_needDelimiter = false;
            continue;
        }
        // Other control characters and the object replacement character are no text; pictures are
        // written from their image fragments.
        if (u < 0x20 || u == 0xFFFC)
            continue;
        if (m_needDelimiter) {
            m_out += QLatin1Char(' ');
            m_needDelimiter = false;
        }
        if (u == '\\' || u == '{' || u == '}') {
            m_out += QLatin1Char('\\');
            m_out += ch;
        } else if (u < 0x80) {
            m_out += ch;
        } else if (const int byte = cp1252Byte(u); byte >= 0) {
            m_out += QStringLiteral("\\'%1").arg(byte, 2, 16, QLatin1Char('0'));
        } else {
            // \uN takes a signed 16-bit number; the "?" is the fallback for readers without Unicode.
            m_out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
}

void Writer::writePicture(const QTextImageFormat &format)
{
    const QUrl name(format.name());
    // Kept file bytes under the source name are preferred; the decoded image is encoded as PNG
    // only when there are none.
    QByteArray bytes = m_doc.resource(QTextDocument::UserResource, rtf::pictureSourceName(format.name())).toByteArray();
    const bool jpeg = bytes.startsWith("\xFF\xD8");
    const bool png = bytes.startsWith("\x89PNG");
    QSize pixels;
    QSizeF shown;
    if (!jpeg && !png) {
        QImage image;
        const QVariant resource = m_doc.resource(QTextDocument::ImageResource, name);
        // The image resource may be held as a QImage, a QPixmap or encoded bytes.
        if (resource.typeId() == QMetaType::QImage)
            image = resource.value<QImage>();
        else if (resource.typeId() == QMetaType::QPixmap)
            image = resource.value<QPixmap>().toImage();
        else if (resource.typeId() == QMetaType::QByteArray)
            image.loadFromData(resource.toByteArray());
        if (image.isNull())
            return;
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return;
        pixels = image.size();
        shown = image.deviceIndependentSize();
    } else {
        // The kept file bytes are written: the image on show may be a smaller copy or a placeholder.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // The pixel size is read from the kept bytes through an image reader, and the shown size
        // is taken as that pixel size.
        pixels = QImageReader(&buffer).size();
        shown = pixels;
    }
    // A size set on the format wins over the image's own. At 15 twips per unit, a width of 200
    // gives \picwgoal3000.
    const qreal width = format.width() > 0 ? format.width() : shown.width();
    const qreal height = format.height() > 0 ? format.height() : shown.height();
    m_out += QLatin1String("{\\pict");
    m_out += jpeg ? QLatin1String("\\jpegblip") : QLatin1String("\\pngblip");
    m_out += QStringLiteral("\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\r\n")
                 .arg(pixels.width())
                 .arg(pixels.height())
                 .arg(std::lround(width * 15))
                 .arg(std::lround(height * 15));
    const QByteArray hex = bytes.toHex();
    // The hex is broken into lines of 128 digits (64 bytes) with CR LF; the parser ignores any
    // non-hex character inside picture data.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        m_out += QLatin1String(hex.mid(i, 128));
        m_out += QLatin1String("\r\n");
    }
    m_out += QLatin1Char('}');
    m_needDelimiter = false;
}

void Writer::writeFragment(const QTextFragment &fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
        const QString text = fragment.text();
        // An image fragment may hold several object replacement characters of one picture, and
        // each one writes the picture again.
        for (QChar ch : text)
            if (ch == QChar(0xFFFC))
                writePicture(format.toImageFormat());
        return;
    }
    const RunProps props = propsOf(format);
    if (format.isAnchor() && !format.anchorHref().isEmpty()) {
        // A link is a HYPERLINK field; what is set inside its result group ends with the group.
        QString target = format.anchorHref();
        // Quotes are removed so that the target cannot end the quoted instruction early.
        target.remove(QLatin1Char('"'));
        m_out += QLatin1String("{\\field{\\*\\fldinst{HYPERLINK \"");
        m_needDelimiter = false;
        writeText(target);
        m_out += QLatin1String("\"}}{\\fldrslt{");
        m_needDelimiter = false;
        // The result group's formatting ends with the group, so m_current is restored to match
        // what a reader has in force after it.
        const RunProps outside = m_current;
        switchTo(props);
        writeText(fragment.text());
        m_out += QLatin1String("}}}");
        m_needDelimiter = false;
        m_current = outside;
        return;
    }
    switchTo(props);
    writeText(fragment.text());
}

QString Writer::run()
{
    collectTables();
    m_out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(i);
        m_needDelimiter = false;
        QString name = m_fonts.at(i);
        // A ";" would end the font entry early, so it is removed from names.
        name.remove(QLatin1Char(';'));
        writeText(name);
        m_out += QLatin1String(";}");
    }
    // The colour table opens with an empty entry, which is index 0, automatic.
    m_out += QLatin1String("}\r\n{\\colortbl ;");
    for (qsizetype i = 1; i < m_colours.size(); ++i) {
        const QColor c = m_colours.at(i);
        m_out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    }
    m_out += QLatin1String("}\r\n{\\*\\generator Dayloom;}\\viewkind4");
    m_current = m_defaults;
    // Set so that the first literal after these words gets its delimiter.
    m_needDelimiter = true;
    word("f", 0);
    word("fs", m_defaults.halfPoints);
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next()) {
        // \pard resets the alignment to left, so each block states its own.
        word("pard");
        const Qt::Alignment align = block.blockFormat().alignment();
        if (align & Qt::AlignHCenter)
            word("qc");
        else if (align & Qt::AlignRight)
            word("qr");
        else if (align & Qt::AlignJustify)
            word("qj");
        for (auto it = block.begin(); !it.atEnd(); ++it)
            writeFragment(it.fragment());
        // Every paragraph ends with \par, the last one too, as rich-text editors write it.
        word("par");
        m_out += QLatin1String("\r\n");
        m_needDelimiter = false;
    }
    m_out += QLatin1Char('}');
    return m_out;
}

} // namespace

QString writeRtf(const QTextDocument &doc)
{
    return Writer(doc).run();
}

} // namespace dayloom
