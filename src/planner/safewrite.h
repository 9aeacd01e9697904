#pragma once

#include <QByteArray>
#include <QString>

namespace dayloom {

// What stands at a path, looked at without following a link.
enum class PathKind { Missing, File, Link, Folder, Other };
PathKind pathKind(const QString &path);

enum class WriteStatus {
    Written,
    CannotCreate, // no file could be made in the folder
    DiskFull,     // the disk (or the user's quota) ran out
    CannotWrite,  // any other failure while writing or finishing the file
    IsLink,       // a link stands where the file goes
    IsFolder,
    NotAFile, // a pipe, device or socket stands there
    Exists,   // only with CreateNew: something has that name already
};

struct WriteResult {
    WriteStatus status = WriteStatus::Written;
    QString reason; // the system's words for a failure; empty when written
    bool ok() const { return status == WriteStatus::Written; }
};

enum class WriteMode { Replace, CreateNew };

// Writes `bytes` to a temporary file beside `path` and only when every write,
// the flush to the disk and the close succeeded, renames it into place: a
// failed write leaves whatever was at `path` exactly as it was. Never writes
// through a link nor over a folder, pipe or device found at `path`.
// (QSaveFile is not enough: it reports success after a flush that ran out of
// space, leaving an empty file, and it follows links.)
WriteResult writeFileSafely(const QString &path, const QByteArray &bytes, WriteMode mode = WriteMode::Replace);

// A line for the person: "The disk is full." and the like.
QString describeWriteFailure(const WriteResult &result);

// "The disk is full."
QString msgDiskFull();

} // namespace dayloom
