#pragma once

#include <planner/safewrite.h>

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <functional>

namespace dayloom {

// Where an export may write. An export never deletes what it did not write: it
// writes a new file or folder, fills an empty folder, or replaces what an
// earlier export made. A folder export knows its own by the marker file it
// leaves inside, which lists the files it wrote; a file export knows its own
// by the way its files begin.

// The marker of a folder an export wrote: its first line, then one file name a line.
inline const QString kExportMarkerName = QStringLiteral(".dayloom-export");
inline constexpr QByteArrayView kExportMarkerFirstLine = "Dayloom export\n";

enum class ExportShape { File, Folder };

struct ExportTargetCheck {
    enum Verdict {
        New,     // nothing there
        Empty,   // an empty folder, for a folder export
        Earlier, // what an earlier export wrote: replaced only when the user says so
        Refused  // anything else: `message` says why
    };
    Verdict verdict = Refused;
    QString message;
};

// Tells whether the first bytes of an existing file are the start of what this export writes.
using ExportFileSignature = std::function<bool(QByteArrayView head)>;

// What is at `path` for an export of `shape`. `planFolder`, when given, is never
// a target, nor any folder that holds it.
ExportTargetCheck checkExportTarget(const QString &path, ExportShape shape, const ExportFileSignature &signature,
                                    const QString &planFolder = {});

// Writes the marker of a folder export listing `files`. False when it could not be written.
bool writeExportMarker(const QString &folder, const QStringList &files, QString &error);

// Puts a finished folder export `work` at `target`, whose check gave `verdict`
// (New, Empty or Earlier). An earlier export is moved aside first and removed
// (only the files its marker lists) once the new one is in place; on any
// failure the earlier one stays. False with `error` set when it failed.
bool placeExportFolder(const QString &work, const QString &target, ExportTargetCheck::Verdict verdict, QString &error);

// Removes an earlier folder export: the files its marker lists, the marker, then
// the folder if that left it empty.
void removeExportFolder(const QString &folder);

// Why a write failed, as a person reads it: "The disk is full." when that is
// the cause, else the system's reason. Call it right after the call that failed.
QString writeFailureText(const QFileDevice &file);

// True when the text of a failed file operation says the disk is full.
bool isDiskFullText(const QString &errorString);

} // namespace dayloom
