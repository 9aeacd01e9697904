/*
 * Opens a path for reading and keeps it only when it is a regular file, taking its size and
 * modification time at that moment, then reads from any position until the requested length or the
 * end of the file. On Unix the constructors open with system calls and settle classifies the open
 * descriptor; elsewhere QFileInfo classifies the path before QFile opens it. readRegularFile and
 * mayReadFile build on RegularFile with a size limit. listFileNames lists folder entries other
 * than sub-folders, keeping names that do not decode cleanly.
 */
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dayloom {

#ifdef Q_OS_UNIX

namespace {

// O_NONBLOCK: opening a pipe named like a plan file must not wait for a writer.
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// Nanoseconds are cut, not rounded: 2 s and 999999999 ns give 2999 ms.
qint64 modifiedMs(const struct stat &st)
{
#ifdef Q_OS_DARWIN
    const struct timespec &when = st.st_mtimespec;
#else
    const struct timespec &when = st.st_mtim;
#endif
    return qint64(when.tv_sec) * 1000 + when.tv_nsec / 1000000;
}

} // namespace

QDateTime modifiedTime(const struct stat &st)
{
    return QDateTime::fromMSecsSinceEpoch(modifiedMs(st));
}

RegularFile::RegularFile(const QString &path) : m_fd(::open(QFile::encodeName(path).constData(), kOpenFlags))
{
    settle();
}

RegularFile::RegularFile(int folderFd, const char *name) : m_fd(::openat(folderFd, name, kOpenFlags))
{
    settle();
}

// The kind and size come from the open descriptor, so they describe the very file later reads use;
// a failed open with ENOENT counts as Missing, any other failure as Failed.
void RegularFile::settle()
{
    if (m_fd < 0) {
        m_status = errno == ENOENT ? Status::Missing : Status::Failed;
        return;
    }
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        m_status = Status::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        m_status = Status::NotRegular;
    } else {
        m_status = Status::Open;
        m_size = st.st_size;
        m_modifiedMs = modifiedMs(st);
    }
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// pread may return fewer bytes than asked, so it loops; EINTR is retried, and 0 ends the loop, so
// a short count means the file ended.
qsizetype RegularFile::readAt(qint64 position, char *buffer, qsizetype length)
{
    if (!isOpen())
        return -1;
    qsizetype got = 0;
    while (got < length) {
        const ssize_t n = ::pread(m_fd, buffer + got, size_t(length - got), off_t(position + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

#else

RegularFile::RegularFile(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link exists as a link rather than as nothing, so it is not Missing; isFile then
    // turns it down as NotRegular.
    if (!info.exists() && !info.isSymLink()) {
        m_status = Status::Missing;
        return;
    }
    if (!info.isFile()) {
        m_status = Status::NotRegular;
        return;
    }
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly)) {
        m_status = Status::Failed;
        return;
    }
    m_status = Status::Open;
    m_size = m_file->size();
    m_modifiedMs = info.lastModified().toMSecsSinceEpoch();
}

RegularFile::~RegularFile() = default;

qsizetype RegularFile::readAt(qint64 position, char *buffer, qsizetype length)
{
    // The seek sets the start once; each read continues from where the last one stopped.
    if (!isOpen() || !m_file->seek(position))
        return -1;
    qsizetype got = 0;
    while (got < length) {
        const qint64 n = m_file->read(buffer + got, length - got);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

#endif

std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit)
{
    RegularFile file(path);
    if (!file.isOpen() || file.size() > limit)
        return std::nullopt;
    // The buffer is sized from the size seen at opening: a file that shrank since is cut to what
    // was read, and one that grew gives only its first size() bytes.
    QByteArray bytes(qsizetype(file.size()), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qsizetype got = file.readAt(done, bytes.data() + done, bytes.size() - done);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break; // shortened meanwhile
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

QString msgUnreachableName()
{
    return QCoreApplication::translate("dayloom::RegularFile",
                                       "Dayloom cannot open files whose names are not valid text. Rename them in a "
                                       "file manager.");
}

bool isUnreachableName(const QString &path)
{
    // A name holding a replacement character counts as unreachable only when nothing exists under
    // that exact name, so a file whose real name contains that character still opens.
    return path.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(path);
}

QStringList listFileNames(const QString &folder, bool sorted)
{
#ifdef Q_OS_UNIX
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    const int fd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        // A DT_DIR entry is skipped without a stat; links and unknown types are looked at through
        // the link, so a link to a folder is skipped too, while a broken link fails fstatat and is
        // listed.
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 || entry->d_type == DT_DIR)
            continue;
        struct stat st {};
        if ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) && ::fstatat(fd, name, &st, 0) == 0 &&
            S_ISDIR(st.st_mode))
            continue;
        // Decoded without a copy of the bytes first: a folder may hold thousands.
        names.append(QFile::decodeName(QByteArray::fromRawData(name, qsizetype(std::strlen(name)))));
    }
    ::closedir(dir);
    if (sorted)
        std::sort(names.begin(), names.end());
    return names;
#else
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    if (sorted)
        std::sort(names.begin(), names.end());
    return names;
#endif
}

bool mayReadFile(const QString &path, qint64 limit)
{
    const RegularFile file(path);
    // Nothing at the path is allowed, because the reader then simply finds nothing; anything else
    // must be an open regular file within the limit.
    return file.status() == RegularFile::Status::Missing || (file.isOpen() && file.size() <= limit);
}

} // namespace dayloom
