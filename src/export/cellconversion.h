#pragma once

// A cell's text turned into what an export format needs: its markup as
// Markdown, HTML or a CSV field; rich diary text read with the program's own
// RTF parser (no text document, no fonts: the command-line tool has no GUI),
// links filtered, every character escaped for the format, pictures at a
// bounded size. Internal to the export.

#include <editing/rtf/rtfparser.h>

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace dayloom {

// A picture as an export writes it: a file's bytes and its type.
struct ExportedPicture {
    QByteArray bytes;
    QByteArray format; // "png" or "jpeg"
    QSize size;        // its pixels
};

// The longest side of an exported picture; a larger one is scaled down to it.
inline constexpr int kLargestExportedSide = 2048;

// A picture of the RTF at a bounded size: its own bytes when they are PNG or
// JPEG within the bound, else decoded scaled to fit and written as PNG, never
// taking more than a fixed amount of memory. No value, with `why` set, when it
// cannot be read within that.
std::optional<ExportedPicture> boundedPicture(const rtf::Picture &picture, QString &why);

// Where a link may point in an export: web and mail addresses, and files inside
// the plan folder. The address to write, or empty when the link is dropped (its text stays).
QString exportableLink(const QString &target, const QString &planFolder);

// Called for each picture of a rich text: the address the document links it by,
// or empty when it was left out.
using PictureSaver = std::function<QString(const rtf::Picture &picture)>;

// Markdown of rich text: paragraphs apart, line breaks kept, bold, italic,
// strike-out and links, every other character as text.
QString markdownOfRichText(const QString &rtf, const QString &planFolder, const PictureSaver &pictures);

// HTML of rich text: a paragraph each, escaped, with its formats and links.
QString htmlOfRichText(const QString &rtf, const QString &planFolder, const PictureSaver &pictures);

// Markdown of a cell's markup: bold, italic, strike-out, links; characters
// Markdown would read as syntax escaped; line breaks as `lineBreak`.
QString markdownOfMarkup(const QString &cellText, const QString &lineBreak, const QString &planFolder = {});

// HTML of a cell's markup, escaped; links only to web and mail addresses and files inside the plan folder.
QString htmlOfMarkup(const QString &cellText, const QString &planFolder = {});

// Line breaks as "\n", however the cell or its markup wrote them.
QString withLineFeeds(QString text);

// One CSV field (RFC 4180): quoted when it holds a comma, a quote or a line break; a
// field that starts as a formula would ("=", "+", "-", "@", a tab or CR) starts with an apostrophe.
QString csvField(const QString &text);

// HTML's own characters of `text` escaped.
QString htmlEscaped(const QString &text);

// Markdown's own characters of `text` escaped.
QString markdownEscaped(const QString &text);

// Text escaped and put in Markdown's marks and link (an address already found
// safe, or empty), its blanks kept outside the marks where Markdown wants them:
//   (" word ", bold) -> " **word** "
QString markdownSpan(const QString &text, bool bold, bool italic, bool strike, const QString &link);

} // namespace dayloom
