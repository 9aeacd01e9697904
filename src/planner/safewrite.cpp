#include "safewrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace dayloom {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::SafeWrite)
};

// Only nothing or a regular file may be replaced; what else stands at the path stays.
std::optional<WriteResult> refusal(PathKind kind, WriteMode mode)
{
    switch (kind) {
    case PathKind::Link:
        return WriteResult{WriteStatus::IsLink, {}};
    case PathKind::Folder:
        return WriteResult{WriteStatus::IsFolder, {}};
    case PathKind::Other:
        return WriteResult{WriteStatus::NotAFile, {}};
    case PathKind::File:
        if (mode == WriteMode::CreateNew)
            return WriteResult{WriteStatus::Exists, {}};
        break;
    case PathKind::Missing:
        break;
    }
    return std::nullopt;
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

WriteResult failure(WriteStatus status, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return {WriteStatus::DiskFull, systemText(error)};
    return {status, systemText(error)};
}

PathKind kindOf(const struct stat &st)
{
    if (S_ISLNK(st.st_mode))
        return PathKind::Link;
    if (S_ISDIR(st.st_mode))
        return PathKind::Folder;
    return S_ISREG(st.st_mode) ? PathKind::File : PathKind::Other;
}

// Every byte, or the error that stopped it.
int writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        done += n;
    }
    return 0;
}

void syncFolder(const QByteArray &folder)
{
    // The rename is safe on the disk only once the folder is; not every file
    // system can say so, and the file itself is written already.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

PathKind pathKind(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return PathKind::Missing;
    return kindOf(st);
}

WriteResult writeFileSafely(const QString &path, const QByteArray &bytes, WriteMode mode)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat st {};
    const bool exists = ::lstat(target.constData(), &st) == 0;
    if (!exists && errno != ENOENT)
        return failure(WriteStatus::CannotCreate, errno);
    if (exists) {
        if (const auto refused = refusal(kindOf(st), mode))
            return *refused;
        // The rename would replace a read-only file: it stays as its owner made it.
        if (::access(target.constData(), W_OK) != 0)
            return failure(WriteStatus::CannotCreate, errno);
    }

    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray temporary;
    int fd = -1;
    // A hidden name that no reader takes for a page, short enough for any file name's length.
    for (int tries = 0; fd < 0 && tries < 16; ++tries) {
        temporary = folder + "/.dayloom-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    exists ? (st.st_mode & 0777) : 0666);
        if (fd < 0 && errno != EEXIST)
            return failure(WriteStatus::CannotCreate, errno);
    }
    if (fd < 0)
        return failure(WriteStatus::CannotCreate, EEXIST);
    const auto abandon = [&](WriteStatus status, int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failure(status, error);
    };
    // A replaced file keeps its permissions, whatever the umask says.
    if (exists)
        ::fchmod(fd, st.st_mode & 07777);
    if (const int error = writeAll(fd, bytes))
        return abandon(WriteStatus::CannotWrite, error);
    // A file system may take the bytes and find out only now that they do not fit.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return abandon(WriteStatus::CannotWrite, errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failure(WriteStatus::CannotWrite, error);
    }

    if (mode == WriteMode::Replace) {
        if (::rename(temporary.constData(), target.constData()) != 0) {
            const int error = errno;
            ::unlink(temporary.constData());
            return failure(WriteStatus::CannotWrite, error);
        }
    } else {
        // A hard link never replaces what appeared meanwhile; where the file
        // system has none, a rename after one more look has to do.
        if (::link(temporary.constData(), target.constData()) != 0) {
            const int error = errno;
            struct stat now {};
            if (error == EEXIST || ::lstat(target.constData(), &now) == 0) {
                ::unlink(temporary.constData());
                return {WriteStatus::Exists, {}};
            }
            if (::rename(temporary.constData(), target.constData()) != 0) {
                const int renameError = errno;
                ::unlink(temporary.constData());
                return failure(WriteStatus::CannotWrite, renameError);
            }
        } else {
            ::unlink(temporary.constData());
        }
    }
    syncFolder(folder);
    return {};
}

#else

PathKind pathKind(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return PathKind::Link;
    if (!info.exists())
        return PathKind::Missing;
    if (info.isDir())
        return PathKind::Folder;
    return info.isFile() ? PathKind::File : PathKind::Other;
}

WriteResult writeFileSafely(const QString &path, const QByteArray &bytes, WriteMode mode)
{
    const PathKind kind = pathKind(path);
    if (const auto refused = refusal(kind, mode))
        return *refused;
    if (kind == PathKind::File && !QFileInfo(path).isWritable())
        return {WriteStatus::CannotCreate, Tr::tr("The file is read-only.")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {WriteStatus::CannotCreate, file.errorString()};
    // QSaveFile's commit does not count a failed flush: flushed here, so it does.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {file.error() == QFileDevice::ResourceError ? WriteStatus::DiskFull : WriteStatus::CannotWrite, reason};
    }
    if (!file.commit())
        return {WriteStatus::CannotWrite, file.errorString()};
    return {};
}

#endif

QString msgDiskFull()
{
    return Tr::tr("The disk is full.");
}

QString describeWriteFailure(const WriteResult &result)
{
    switch (result.status) {
    case WriteStatus::Written:
        return {};
    case WriteStatus::DiskFull:
        return msgDiskFull();
    case WriteStatus::IsLink:
        return Tr::tr("A link to another place stands where the file goes.");
    case WriteStatus::IsFolder:
        return Tr::tr("A folder stands where the file goes.");
    case WriteStatus::NotAFile:
        return Tr::tr("Something that is not a file stands where the file goes.");
    case WriteStatus::Exists:
        return Tr::tr("A file of that name exists already.");
    case WriteStatus::CannotCreate:
    case WriteStatus::CannotWrite:
        break;
    }
    return result.reason.isEmpty() ? QString() : result.reason + QLatin1Char('.');
}

} // namespace dayloom
