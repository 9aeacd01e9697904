/*
 * Mounts a size-limited tmpfs for a test, which needs the process to have entered a private user
 * and mount namespace first. enterPrivateMountNamespace() records success in a flag, or the reason
 * it failed in a message. Each SmallFileSystem reads these, mounts on its temporary folder only
 * when the flag is set, and unmounts when it goes. fill() and unfill() add and remove one hidden
 * file that uses up the space.
 */
#include "smallfilesystem.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace dayloom::test {

namespace {

QString &namespaceProblem()
{
    // Kept until a failed attempt replaces it, so a test that never called
    // enterPrivateMountNamespace() is told that.
    static QString problem = QStringLiteral("the test did not enter a private mount namespace in its initMain()");
    return problem;
}

bool &inNamespace()
{
    static bool entered = false;
    return entered;
}

#ifdef Q_OS_LINUX
QString systemError(const char *what) { return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno))); }

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // True only when the whole text went in with one write and the close then succeeded too.
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    return ::close(fd) == 0 && written;
}
#endif

const char kFillerName[] = ".filler";

} // namespace

void enterPrivateMountNamespace()
{
#ifdef Q_OS_LINUX
    // Does nothing once entered.
    if (inNamespace())
        return;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        namespaceProblem() = systemError("user and mount namespaces are not allowed here (unshare)");
        return;
    }
    // Our own user becomes root inside, which may mount; the files it makes stay the real user's.
    if (!writeProcFile("/proc/self/setgroups", "deny")
        || !writeProcFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1")
        || !writeProcFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
        namespaceProblem() = systemError("cannot map the user into its namespace");
        return;
    }
    // Mounts made here must not reach the parent namespace.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        namespaceProblem() = systemError("cannot make the mounts private");
        return;
    }
    inNamespace() = true;
#else
    namespaceProblem() = QStringLiteral("small file systems are mounted on Linux only");
#endif
}

SmallFileSystem::SmallFileSystem(qint64 bytes)
{
#ifdef Q_OS_LINUX
    if (!inNamespace()) {
        m_whyNot = namespaceProblem();
        return;
    }
    if (!m_mountPoint.isValid()) {
        m_whyNot = QStringLiteral("no temporary folder to mount on");
        return;
    }
    // With the default 256 KiB this reads "size=262144,mode=0755". The kernel rounds the size up
    // to whole pages.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        != 0) {
        m_whyNot = systemError("cannot mount a tmpfs");
        return;
    }
    m_mounted = true;
#else
    Q_UNUSED(bytes);
    m_whyNot = namespaceProblem();
#endif
}

SmallFileSystem::~SmallFileSystem()
{
#ifdef Q_OS_LINUX
    // A detached unmount goes through even while a file in it is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
#endif
}

qint64 SmallFileSystem::freeBytes() const
{
#ifdef Q_OS_LINUX
    struct statvfs info {};
    if (!m_mounted || ::statvfs(QFile::encodeName(path()).constData(), &info) != 0)
        return 0;
    // The blocks an unprivileged writer may still use, times the fragment size. Returns 0 when
    // nothing is mounted or statvfs fails.
    return qint64(info.f_bavail) * qint64(info.f_frsize);
#else
    return 0;
#endif
}

bool SmallFileSystem::fill(qint64 leave)
{
#ifdef Q_OS_LINUX
    if (!m_mounted)
        return false;
    const QByteArray filler = QFile::encodeName(path() + QLatin1Char('/') + QLatin1String(kFillerName));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // The loop ends at the first failed write, and only a full disk (ENOSPC) counts as filled.
    bool ok = errno == ENOSPC;
    if (ok && leave > 0) {
        const qint64 size = ::lseek(fd, 0, SEEK_END);
        // Frees whole pages that cover `leave`. For example, leave 5000 gives 2 pages, so a
        // 200704-byte filler is cut to 192512. qMax keeps the length from going below zero.
        const qint64 pages = (leave + 4095) / 4096;
        ok = ::ftruncate(fd, qMax<qint64>(0, size - pages * 4096)) == 0;
    }
    ::close(fd);
    return ok;
#else
    Q_UNUSED(leave);
    return false;
#endif
}

void SmallFileSystem::unfill()
{
    // Removes the filler by name. With nothing mounted or filled, the removal just fails.
    QFile::remove(path() + QLatin1Char('/') + QLatin1String(kFillerName));
}

} // namespace dayloom::test
