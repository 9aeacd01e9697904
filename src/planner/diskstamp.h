#pragma once

#include <QByteArray>
#include <QString>

namespace dayloom {

// How a page's file on disk differs from the one the page was loaded from or
// last saved to.
enum class DiskChange {
    Unchanged, // the same bytes, even if touched or written anew; or still no file
    Changed,   // other bytes, a file where there was none, or one that cannot be read
    Deleted,   // no file any more
    NotAFile,  // a folder, pipe or device in its place
};

// What a page's file was when the page was loaded or last saved, so that
// Dayloom notices when a sync tool or another program wrote it meanwhile and
// never saves over their text unasked.
//   DiskStamp stamp = DiskStamp::take(path);   // on loading
//   ... Syncthing renames a newer version over the file ...
//   stamp.changeOnDisk(path)                   // -> DiskChange::Changed
// A stamp holds the file's size, its modification time and a hash of its
// bytes, never the path: a page renamed keeps its stamp.
class DiskStamp final {
public:
    // No file: the stamp of a new page not saved yet.
    DiskStamp() = default;

    // The file as it is now. Anything but a regular file counts as no file.
    // A file larger than a plan file can be is not read: it counts as changed
    // unless its size and time vouch for it.
    static DiskStamp take(const QString &path);
    // The file just saved with `bytes` (after QSaveFile::commit): the bytes
    // are hashed as they are, not read back; the file gives its size and time.
    static DiskStamp ofSaved(const QString &path, const QByteArray &bytes);

    bool exists() const { return m_exists; }

    // Reads the file only when its size and time cannot vouch for it. Never
    // opens anything but a regular file, so a pipe in its place cannot block.
    DiskChange changeOnDisk(const QString &path) const;

private:
    bool m_exists = false;
    qint64 m_size = 0;
    qint64 m_modifiedMs = 0;
    // Equal size and time prove equal bytes only for a file last written well
    // before it was stamped; see diskstamp.cpp.
    bool m_timeVouches = false;
    QByteArray m_hash; // empty when the bytes could not be read
};

} // namespace dayloom
