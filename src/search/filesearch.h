#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QPoint>
#include <QString>

#include <algorithm>
#include <atomic>
#include <functional>

namespace dayloom {

// What a search looks for and where. The Find window fills it before the search
// starts; the search only reads it.
struct tfilesearchsettings {
    QString strtofind; // as typed, not trimmed
    QString pathname;  // the plan folder
    QString filename = QStringLiteral("*.txt");
    bool casesensitive = false;
    bool dosubfolders = true;
    // Letters match by their base letter ("cafe" finds "Café"); off, accented letters match exactly.
    bool ignoreaccents = false;
};

// Where the text stands in a found page, to show beside the file and to go to.
struct FindSnippet {
    QString text;            // one line of plain text around the first hit
    qsizetype hitStart = -1; // the first hit within `text`
    qsizetype hitLength = 0;
    int hits = 0;        // how often the text stands in the page
    QPoint cell{-1, -1}; // the first cell holding it (column by column); none when only the file's other lines do

    bool isValid() const { return hitStart >= 0; }
};

// One file that holds the text.
struct FileSearchHit {
    QString currpath;  // folder with a trailing separator
    QString currfname; // file name
    QDateTime time;    // last write, local time
    qint64 fsize = 0;
    FindSnippet snippet; // filled only when the search was asked for snippets

    QString fullPath() const { return currpath + currfname; }
};

// The text as Find compares it: a to z as A to Z and, with `ignoreAccents`,
// every letter by its base letter (its canonical decomposition without the
// combining marks: "é" as "E", "Ç" as "C"; "ß" and "Ø" stay). `origin`, when
// given, receives for each character of the result the index in `text` of the
// character it came from.
QString foldForFind(QStringView text, bool ignoreAccents, QList<qsizetype> *origin = nullptr);

// Finds a text in other texts as Find matches it (see foldForFind).
class TextFinder {
public:
    TextFinder(const QString &needle, bool ignoreAccents);
    using Hit = std::pair<qsizetype, qsizetype>; // start and length in the text searched

    bool isEmpty() const { return m_needle.isEmpty(); }
    // Every hit in `text` in order, not overlapping, at most `limit` of them
    // when it is positive; `text` is folded once for all of them.
    QList<Hit> findAll(QStringView text, qsizetype limit = 0) const;
    // The first hit in `text`; start -1 when none.
    Hit find(QStringView text) const { return findAll(text, 1).value(0, Hit{-1, 0}); }

private:
    QString m_needle; // folded
    bool m_ignoreAccents;
};

// Files are read in chunks of this size, never whole.
inline constexpr qsizetype kSearchChunkSize = 81920;

// The search text as the byte strings that may stand for it in a plan file:
// its Windows-1252 bytes (when it fits that code page) and its UTF-8 bytes (the
// encoding of pages holding other characters), folded to upper case for A-Z only
// unless the search is case sensitive. With accents ignored, and in files
// holding rich text, the file is decoded and compared as text instead.
class SearchPattern {
public:
    SearchPattern(const QString &text, bool caseSensitive, bool ignoreAccents = false);

    bool isEmpty() const { return m_text.isEmpty(); }
    // Bytes a chunk must share with the next so no match straddling the border is lost.
    qsizetype overlap() const { return m_longest > 0 ? m_longest - 1 : 0; }
    qsizetype longest() const { return m_longest; }
    bool caseSensitive() const { return m_caseSensitive; }
    bool ignoresAccents() const { return m_ignoreAccents; }
    // The search text as decoded text is compared with it (see foldForFind).
    const QString &foldedText() const { return m_text; }

    // True when the bytes hold one of the needles. `chunk` is folded in place
    // when the search ignores case.
    bool matchIn(char *chunk, qsizetype length) const;
    // True when the text, decoded from a file, holds the search text.
    bool matchText(QStringView text) const;
    // `text` folded as foldedText() is: what matchText compares.
    QString fold(QStringView text) const;

private:
    QList<QByteArray> m_needles;
    QString m_text; // folded as foldForFind does, unless the search is case sensitive
    qsizetype m_longest = 0;
    bool m_caseSensitive = false;
    bool m_ignoreAccents = false;
};

// What stands at the beginning of a rich cell's text in a plan file.
inline constexpr char kRichTextMark[] = "{\\rtf";

// True when the bytes hold the beginning of a rich cell.
bool holdsRichText(QByteArrayView bytes);

// The text of a plan file as Find reads it, which is what a person sees of
// it: the file's characters (Windows-1252, or UTF-8 when line 2 says so),
// each line holding a rich cell's RTF replaced by the RTF's text with its
// paragraphs on lines of their own ("{\rtf1 Zo\'eb\par}" -> "Zoë").
QString planFileSearchText(QByteArrayView bytes);

// Turns a to z into A to Z and leaves every other byte alone.
void foldAsciiUpper(char *bytes, qsizetype length);

// True when the needle occurs in the bytes (an empty needle always does).
bool containsBytes(QByteArrayView bytes, QByteArrayView needle);

// The read loop on one file: true when it holds the pattern. Files that cannot
// be opened or read hold nothing, and so do files too large to be plan files
// (kPlanFileLimit). The stop flag is looked at between chunks.
bool FileContains(const QString &path, const SearchPattern &pattern, const std::atomic_bool &stop);

// The folder walk. Each folder's own "*.txt" files (hidden ones included) come
// before its sub-folders, read side by side but reported in name order; sub-folders whose names begin with "." are
// skipped, and symbolic links to folders are not followed so a link loop cannot trap the walk. The stop flag is looked
// at between files and between chunks. When there is a text to look for, files
// too large to be plan files (kPlanFileLimit) are neither read nor listed, only
// counted; an empty text lists every file unread.
class FileSearch {
public:
    // The caption of the file being examined: "Current : " + folder + name.
    // Built only when asked for, so a fast walk does not pay for it.
    using ProgressFn = std::function<void(const std::function<QString()> &caption)>;
    using HitFn = std::function<void(const FileSearchHit &hit)>;
    // Adds to a hit before it is reported; runs on the reading threads, several at once.
    using DetailFn = std::function<void(FileSearchHit &hit)>;

    explicit FileSearch(const tfilesearchsettings &settings);

    // Files are read on this many threads (readerThreadCount() unless set);
    // hits and progress come in the same order whatever the number.
    void setThreads(int threads) { m_threads = std::max(1, threads); }
    void setHitDetail(DetailFn detail) { m_detail = std::move(detail); }

    // Returns false when the stop flag ended the walk early.
    bool run(const std::atomic_bool &stop, const HitFn &onHit, const ProgressFn &onProgress = {});
    // The files the last run passed over for their size.
    qint64 tooLargeCount() const { return m_tooLarge; }
    // The encrypted pages the last run could not open: locked or damaged.
    qint64 sealedCount() const { return m_sealed; }

    // Unix builds walk with the system's directory calls; this picks the QDir
    // walk that other systems use instead (to compare the two).
    void setPortableWalk(bool on) { m_portableWalk = on; }

private:
    struct WalkBase;
    struct Walk;
    struct PortableWalk;
    tfilesearchsettings m_settings;
    SearchPattern m_pattern;
    DetailFn m_detail;
    int m_threads;
    bool m_portableWalk = false;
    qint64 m_tooLarge = 0;
    qint64 m_sealed = 0;
};

// The locale's full time format without the time zone that QLocale's long format adds.
QString longTimeFormat(const QLocale &locale = QLocale());

// The time of day as the locale writes it in full ("3:04:05 PM" in en_US), without
// the time zone that QLocale's long format adds.
QString longTimeText(const QTime &time, const QLocale &locale = QLocale());

// The running count while searching: "1 file found", "2 files found".
QString filesFoundText(qint64 count, const QLocale &locale = QLocale());

// The closing count of a search: "1 matching file found", "0 matching files found".
QString matchingFilesText(qint64 count, const QLocale &locale = QLocale());

// The files a search passed over for their size: "1 file over 64 MB skipped",
// "2 files over 64 MB skipped"; empty for none.
QString tooLargeFilesText(qint64 count, const QLocale &locale = QLocale());

} // namespace dayloom

Q_DECLARE_METATYPE(dayloom::FileSearchHit)
