#include "diskstamp.h"

#include "regularfile.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <optional>

namespace dayloom {

namespace {

// File systems keep times coarser than the clock: FAT to 2 s, HFS+ and many
// network shares to 1 s, ours to the millisecond. A file stamped at 12:00:00.4
// with time 12:00:00 may be written again at 12:00:00.9 and still show
// 12:00:00 with the same size. Only a time older than this grain at stamping
// proves that any later write shows a later time; a younger one (always the
// case right after a save) means the bytes are compared.
constexpr qint64 kTimeGrainMs = 2000;

struct Content {
    QByteArray hash;
    qint64 size = 0;
};

// The hash of what the file holds now, read to its end (it may have grown
// since it was opened); nothing when it cannot be read or outgrows a plan file.
std::optional<Content> readContent(RegularFile &file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        const qsizetype got = file.readAt(done, buffer.data(), buffer.size());
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        hash.addData(QByteArrayView(buffer.constData(), got));
        done += got;
        if (done > kPlanFileLimit)
            return std::nullopt;
    }
    return Content{hash.result(), done};
}

bool timeVouches(qint64 modifiedMs)
{
    return modifiedMs < QDateTime::currentMSecsSinceEpoch() - kTimeGrainMs;
}

} // namespace

DiskStamp DiskStamp::take(const QString &path)
{
    RegularFile file(path);
    DiskStamp stamp;
    if (file.status() == RegularFile::Status::Missing || file.status() == RegularFile::Status::NotRegular)
        return stamp;
    stamp.m_exists = true;
    if (!file.isOpen())
        return stamp; // unreadable: no hash, so any later look finds it changed
    stamp.m_size = file.size();
    stamp.m_modifiedMs = file.modified().toMSecsSinceEpoch();
    stamp.m_timeVouches = timeVouches(stamp.m_modifiedMs);
    if (file.size() > kPlanFileLimit)
        return stamp;
    if (const std::optional<Content> content = readContent(file)) {
        stamp.m_hash = content->hash;
        // Written while being read: what was hashed is not what the size and time describe.
        if (content->size != stamp.m_size) {
            stamp.m_size = content->size;
            stamp.m_timeVouches = false;
        }
    }
    return stamp;
}

DiskStamp DiskStamp::ofSaved(const QString &path, const QByteArray &bytes)
{
    DiskStamp stamp;
    stamp.m_exists = true;
    stamp.m_size = bytes.size();
    stamp.m_hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    const RegularFile file(path);
    // Another size means someone wrote in between: size and time are theirs,
    // not ours, so only the hash may speak.
    if (file.isOpen() && file.size() == stamp.m_size) {
        stamp.m_modifiedMs = file.modified().toMSecsSinceEpoch();
        stamp.m_timeVouches = timeVouches(stamp.m_modifiedMs);
    }
    return stamp;
}

DiskChange DiskStamp::changeOnDisk(const QString &path) const
{
    RegularFile file(path);
    switch (file.status()) {
    case RegularFile::Status::Missing:
        return m_exists ? DiskChange::Deleted : DiskChange::Unchanged;
    case RegularFile::Status::NotRegular:
        return DiskChange::NotAFile;
    case RegularFile::Status::Failed:
        return DiskChange::Changed;
    case RegularFile::Status::Open:
        break;
    }
    if (!m_exists || file.size() != m_size)
        return DiskChange::Changed;
    if (m_timeVouches && file.modified().toMSecsSinceEpoch() == m_modifiedMs)
        return DiskChange::Unchanged;
    const std::optional<Content> content = readContent(file);
    return content && content->hash == m_hash ? DiskChange::Unchanged : DiskChange::Changed;
}

} // namespace dayloom
