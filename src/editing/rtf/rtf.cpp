#include "rtf.h"

#include "rtfparser.h"

#include <planner/cp1252.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>

namespace dayloom {

namespace {

using rtf::Align;
using rtf::CharProps;
using rtf::Picture;
using rtf::PictureKind;
using rtf::Tables;

Qt::Alignment toQt(Align align)
{
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Justify:
        return Qt::AlignJustify;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Pictures are named after their content, so the same picture twice is one resource and names never clash.
QUrl pictureName(const QByteArray &content)
{
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex().left(20);
    return QUrl(QStringLiteral("dayloom-image:") + QString::fromLatin1(hash));
}

void addPicture(QTextCursor &cursor, const QImage &image, const QByteArray &encoded, QSizeF size)
{
    QTextDocument *doc = cursor.document();
    QByteArray key = encoded;
    if (key.isEmpty())
        key = QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    const QUrl name = pictureName(key);
    doc->addResource(QTextDocument::ImageResource, name, image);
    if (!encoded.isEmpty())
        doc->addResource(QTextDocument::UserResource, rtf::pictureSourceName(name.toString()), encoded);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(size.width());
    format.setHeight(size.height());
    cursor.insertImage(format);
}

// PNG and JPEG file bytes, which a document keeps beside its picture and writes back unchanged.
bool isKeptPictureFormat(const QByteArray &bytes)
{
    return bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8");
}

// What stands in for a picture too large to decode: a framed box of the shown
// size (within the view) that names the picture's size.
QImage placeholderPicture(QSize pixels, QSizeF shown)
{
    const QSize box = shown.toSize().boundedTo(QSize(480, 360)).expandedTo(QSize(16, 16));
    QImage image(box, QImage::Format_RGB32);
    image.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    // Text needs the fonts of a GUI application; without one the box stays plain.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        painter.drawText(image.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                         QCoreApplication::translate("dayloom::Rtf", "Picture of %1 x %2 pixels: too large to show")
                             .arg(pixels.width())
                             .arg(pixels.height()));
    return image;
}

// The pixels to decode for a picture shown at `shown` in `view`: no more than
// either holds at the pixel ratio, never more than the picture has.
QSize decodedSize(QSize pixels, QSizeF shown, const RtfDisplay &view)
{
    QSizeF wanted = shown * view.pixelRatio;
    if (view.view.isEmpty())
        return pixels;
    const QSizeF room = view.view * view.pixelRatio;
    const qreal factor = std::min({1.0, room.width() / wanted.width(), room.height() / wanted.height()});
    wanted *= factor;
    if (wanted.width() >= pixels.width() || wanted.height() >= pixels.height())
        return pixels;
    return wanted.toSize().expandedTo(QSize(1, 1));
}

class DocumentSink final : public rtf::Sink {
public:
    // One edit block for the whole reading: outside one, every insertion lays
    // its paragraph out again to place the cursor, which makes a paragraph of
    // many runs quadratic.
    DocumentSink(QTextDocument &doc, const Tables &tables, const RtfDisplay &display)
        : m_cursor(&doc), m_tables(tables), m_display(display)
    {
        m_cursor.beginEditBlock();
    }
    ~DocumentSink() override { m_cursor.endEditBlock(); }
    DocumentSink(const DocumentSink &) = delete;
    DocumentSink &operator=(const DocumentSink &) = delete;

    void text(QStringView text, const CharProps &props) override
    {
        m_cursor.insertText(m_display.breakLongWords ? withBreaks(text) : text.toString(), format(props));
    }

    void picture(const Picture &picture) override
    {
        const char *hint = picture.kind == PictureKind::Png    ? "PNG"
                           : picture.kind == PictureKind::Jpeg ? "JPG"
                                                               : nullptr;
        // The header tells the size; the pixels are decoded only as far as they are shown.
        QByteArray bytes = picture.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, hint);
        QSize pixels = reader.size();
        QImage image;
        if (!pixels.isValid()) {
            if (!image.loadFromData(picture.bytes, hint) && !image.loadFromData(picture.bytes))
                return;
            pixels = image.size();
        }
        QSizeF size = pixels;
        // Twips at 96 dots per inch: 15 twips a pixel.
        if (picture.widthTwips > 0 && picture.heightTwips > 0)
            size = QSizeF(picture.widthTwips / 15.0, picture.heightTwips / 15.0);
        size = QSizeF(size.width() * picture.scaleX / 100.0, size.height() * picture.scaleY / 100.0);
        // Only PNG and JPEG bytes are written back as they came; any other
        // picture is written from its image, which must then be whole.
        const bool keepBytes = isKeptPictureFormat(picture.bytes);
        if (keepBytes && qint64(pixels.width()) * pixels.height() > kLargestShownPicture) {
            addPicture(m_cursor, placeholderPicture(pixels, size), picture.bytes, size);
            return;
        }
        if (image.isNull()) {
            const QSize decoded = keepBytes ? decodedSize(pixels, size, m_display) : pixels;
            if (decoded != pixels)
                reader.setScaledSize(decoded);
            if (!reader.read(&image))
                return;
        }
        addPicture(m_cursor, image, keepBytes ? picture.bytes : QByteArray(), size);
    }

    void paragraphEnd(Align align) override
    {
        setAlignment(align);
        m_cursor.insertBlock();
    }

    void finish(Align align) override { setAlignment(align); }

private:
    // The text with a zero-width space after every kLongestWord characters
    // without a blank: Qt looks for the end of a word at every line it lays
    // out, which makes a paragraph of one endless word quadratic.
    QString withBreaks(QStringView text)
    {
        constexpr int kLongestWord = 100;
        QString out;
        out.reserve(text.size() + text.size() / kLongestWord);
        for (const QChar c : text) {
            out.append(c);
            if (c.isSpace() || c == QLatin1Char('-')) {
                m_wordLength = 0;
            } else if (++m_wordLength == kLongestWord) {
                out.append(QChar(0x200B));
                m_wordLength = 0;
            }
        }
        return out;
    }

    void setAlignment(Align align)
    {
        QTextBlockFormat block = m_cursor.blockFormat();
        if (block.alignment() != toQt(align)) {
            block.setAlignment(toQt(align));
            m_cursor.setBlockFormat(block);
        }
    }

    QTextCharFormat format(const CharProps &props)
    {
        if (m_hasLast && props == m_lastProps)
            return m_lastFormat;
        QTextCharFormat f;
        if (props.bold)
            f.setFontWeight(QFont::Bold);
        if (props.italic)
            f.setFontItalic(true);
        if (props.underline)
            f.setFontUnderline(true);
        if (props.strike)
            f.setFontStrikeOut(true);
        const QString family = m_tables.fonts.value(props.font);
        if (!family.isEmpty())
            f.setFontFamilies(QStringList{family});
        if (props.halfPoints > 0)
            f.setFontPointSize(props.halfPoints / 2.0);
        const QColor fg = colour(props.foreground);
        if (fg.isValid())
            f.setForeground(fg);
        const QColor bg = colour(props.background);
        if (bg.isValid())
            f.setBackground(bg);
        if (!props.link.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(props.link);
        }
        m_lastProps = props;
        m_lastFormat = f;
        m_hasLast = true;
        return f;
    }

    QColor colour(int index) const
    {
        return index > 0 && index < m_tables.colours.size() ? m_tables.colours.at(index) : QColor();
    }

    QTextCursor m_cursor;
    const Tables &m_tables;
    const RtfDisplay m_display;
    int m_wordLength = 0; // characters since the last blank, for withBreaks
    CharProps m_lastProps;
    QTextCharFormat m_lastFormat;
    bool m_hasLast = false;
};

class PlainTextSink final : public rtf::Sink {
public:
    void text(QStringView text, const CharProps &) override
    {
        for (QChar c : text)
            m_text.append(c == QChar(0x2028) ? QLatin1Char('\n') : c);
    }
    void picture(const Picture &) override {}
    void paragraphEnd(Align) override { m_text.append(QLatin1Char('\n')); }
    void finish(Align) override {}

    QString m_text;
};

} // namespace

bool isRtf(QStringView text)
{
    return text.startsWith(QLatin1String("{\\rtf"));
}

void readRtf(QStringView rtf, QTextDocument &doc, const RtfDisplay &display)
{
    // Loading is not an edit the user can undo; turning undo off also empties its history.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    Tables tables;
    DocumentSink sink(doc, tables, display);
    rtf::parse(rtf, sink, tables);
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
}

void readRtf(const QByteArray &rtf, QTextDocument &doc)
{
    qsizetype size = rtf.size();
    // Clipboard data often ends in a NUL.
    while (size > 0 && rtf.at(size - 1) == '\0')
        --size;
    readRtf(QStringView(decodeCp1252(QByteArrayView(rtf.constData(), size))), doc);
}

QString rtfToPlainText(const QString &rtf)
{
    Tables tables;
    PlainTextSink sink;
    rtf::parse(rtf, sink, tables);
    return sink.m_text;
}

void setDocumentFromCellText(QTextDocument &doc, const QString &cellText, const RtfDisplay &display)
{
    if (isRtf(cellText)) {
        readRtf(QStringView(cellText), doc, display);
        return;
    }
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    QString text = cellText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    doc.setPlainText(text);
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
}

QString cellTextFromDocument(const QTextDocument &doc)
{
    return doc.isEmpty() ? QString() : writeRtf(doc);
}

QString richCellPlainText(const QString &cellText)
{
    return isRtf(cellText) ? rtfToPlainText(cellText) : cellText;
}

void insertRtf(QTextCursor &cursor, const QByteArray &rtf)
{
    QTextDocument *target = cursor.document();
    if (!target)
        return;
    QTextDocument source;
    readRtf(rtf, source);
    // Resources belong to a document: the pictures must move over before the fragment that names them.
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            target->addResource(QTextDocument::ImageResource, QUrl(name),
                                source.resource(QTextDocument::ImageResource, QUrl(name)));
            const QVariant bytes = source.resource(QTextDocument::UserResource, rtf::pictureSourceName(name));
            if (!bytes.isNull())
                target->addResource(QTextDocument::UserResource, rtf::pictureSourceName(name), bytes);
        }
    }
    cursor.insertFragment(QTextDocumentFragment(&source));
}

void insertPicture(QTextCursor &cursor, const QImage &image, const QByteArray &encoded)
{
    if (image.isNull() || !cursor.document())
        return;
    addPicture(cursor, image, isKeptPictureFormat(encoded) ? encoded : QByteArray(), image.deviceIndependentSize());
}

} // namespace dayloom
