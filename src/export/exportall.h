#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace dayloom {

class Messages;

// One plan file found by the export.
struct tfileinfo {
    QString fname;         // full path
    qint64 siz = 0;        // bytes; kExportFailed when the file could not be exported
    QDateTime lastwritten; // local time
    int attrib = 0;
    QDate fordate; // the date the page is for; dateZero() when the name holds none
    QString text;  // the entry's block: header and cell lines
};
using tfiledataArr = QList<tfileinfo>;

inline constexpr qint64 kExportFailed = -1000;

// Reads the plan file of the entry into its block. False when it is no plan
// file, its header is damaged or it cannot be read; the block is then empty.
// A file name whose date cannot be read is reported through `messages`.
bool exportFileToEntry(tfileinfo &entry, Messages &messages, const QLocale &locale = QLocale());

// "Exported Text - 2024-03-13.txt" in the Documents folder.
QString defaultExportPath(const QDate &today = QDate::currentDate());

struct ExportRequest {
    QString sourceFolder;     // the plan folder
    QString outputPath;       // see defaultExportPath
    bool askToProceed = true; // the opening question of the menu command
    bool askBeforeOverwrite = true;
    bool announce = true; // close with the ShowInfo of the counts
};

// What the export tells its caller while it runs. Both may be empty.
struct ExportFeedback {
    std::function<void(const QString &message)> status; // the main window's status line
    // Called after every file with the number processed so far; the window shows
    // processedText() in its status line (as often as it likes) and may run a
    // progress dialog. Returning false cancels the export and leaves any earlier
    // output untouched.
    std::function<bool(int processed)> processed;
};

struct ExportResult {
    enum Outcome { NotStarted, Completed, Cancelled, Failed };
    Outcome outcome = NotStarted;
    int exported = 0;
    int failed = 0;
    int processed = 0;
    int conflictCopies = 0;  // sync tools' conflict copies, left out
    QStringList failedFiles; // the paths of the failed ones, named in the detail
    QString message;         // the closing message and its detail
    QString detail;
};

// The Tools command: every "*.txt" under the source folder into one text file,
// pages ordered by their date. Questions and messages go through `messages`.
// The output is written through a temporary file and replaces an earlier
// export only when complete.
ExportResult exportAllToText(const ExportRequest &request, Messages &messages, const ExportFeedback &feedback = {});

// True when a file beginning with `head` is a text archive this export wrote.
bool isTextArchiveStart(QByteArrayView head);

// The status text while the export runs: "Processed 1,234".
QString processedText(int processed, const QLocale &locale = QLocale());

// The closing message: "Exported 2 files as a single plain text file\r\n (0 files failed)", and when
// conflict copies were left out "\r\n (1 conflict copy left out)".
QString exportClosingMessage(int exported, int failed, int conflictCopies = 0, const QLocale &locale = QLocale());

// The line of the closing message that counts the conflict copies left out; empty for none.
QString conflictCopiesLeftOutText(int count, const QLocale &locale = QLocale());

// The closing message's detail: "Exported to:\r\n" and the output.
QString exportedToText(const QString &output);

} // namespace dayloom
