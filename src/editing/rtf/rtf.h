#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringView>

class QImage;
class QTextCursor;
class QTextDocument;

namespace dayloom {

// Rich cells (the daily diary's notes and diary areas) hold RTF as rich-text editors write it. The reader takes
// the common subset: paragraphs and alignment, \par and \line, bold, italic, underline, strike-out, the font table
// and sizes, the colour table with text colour and highlight, \uN with its \ucN fallback, \'hh in Windows-1252,
// HYPERLINK fields, and PNG/JPEG pictures in \pict. Anything else is skipped. Any input is safe to read: no
// crash, no endless loop, memory bounded by the input, deep nesting capped.

// True when a cell text holds RTF: it begins with "{\rtf".
bool isRtf(QStringView text);

// A picture of more pixels than this is shown as a placeholder naming its size; its bytes are kept all the same.
inline constexpr qint64 kLargestShownPicture = 50'000'000;

// How a document read for the screen is made. A view shows no more pixels
// than it has, so a picture is decoded at most at the view's size times its
// pixel ratio (a photo of 5000 x 5000 pixels in a cell takes a few hundred
// kilobytes, not a hundred megabytes); an empty view decodes every picture
// whole, as printing needs. The file bytes of PNG and JPEG pictures are kept,
// so writing the document back loses nothing.
struct RtfDisplay {
    QSizeF view;
    qreal pixelRatio = 1;
    // For a copy that is only drawn (never for an editor: it changes the
    // text): words of over a hundred characters get zero-width break
    // opportunities, so a paragraph of one endless word lays out in linear time.
    bool breakLongWords = false;
};

// Replaces the document's content by what the RTF describes. Pictures become image resources of the document.
void readRtf(QStringView rtf, QTextDocument &doc, const RtfDisplay &display = {});

// Clipboard RTF comes as bytes; the reader takes them as Windows-1252, like every 8-bit RTF.
void readRtf(const QByteArray &rtf, QTextDocument &doc);

// The text of the RTF without formatting: paragraphs and line breaks become "\n", tabs stay, pictures are left
// out. One trailing paragraph mark does not add an empty line ("abc\par}" gives "abc").
QString rtfToPlainText(const QString &rtf);

// The RTF of a document, readable by any RTF reader: 7-bit text with \'hh for Windows-1252 characters and \uN
// for the rest, CR LF between paragraphs, pictures as PNG (JPEG pictures keep their original bytes).
QString writeRtf(const QTextDocument &doc);

// Pastes RTF (clipboard bytes) at the cursor, replacing its selection, with formatting and pictures.
void insertRtf(QTextCursor &cursor, const QByteArray &rtf);

// Fills a rich editor's document from a cell text: RTF when isRtf, else plain text with line breaks.
void setDocumentFromCellText(QTextDocument &doc, const QString &cellText, const RtfDisplay &display = {});

// What a rich editor's document stores in its cell: RTF, or nothing at all for an empty document (so an
// untouched notes cell stays empty in the file).
QString cellTextFromDocument(const QTextDocument &doc);

// The plain text of a rich cell: RTF turned into text, any other text unchanged.
QString richCellPlainText(const QString &cellText);

// Inserts a picture at the cursor as a document resource. When `encoded` holds the picture's PNG or JPEG file
// bytes they are kept and written back unchanged, so a photo is not re-encoded on every save.
void insertPicture(QTextCursor &cursor, const QImage &image, const QByteArray &encoded = {});

} // namespace dayloom
