#pragma once

#include <QString>
#include <QTemporaryDir>

namespace dayloom::test {

// A full disk is met only on a real file system: an unprivileged test mounts a
// small tmpfs inside a private user and mount namespace. The kernel lets a
// process enter one only while it has a single thread, so a test class that
// uses SmallFileSystem enters it from its static initMain(), which QTest calls
// before the application (and any thread) exists:
//     static void initMain() { dayloom::test::enterPrivateMountNamespace(); }
// The rest of that test process then runs as root of its own namespace, with
// its files still owned by the real user.
void enterPrivateMountNamespace();

// A tmpfs of `bytes` (rounded up to whole pages) mounted on a fresh temporary
// folder and unmounted again when this goes. Where namespaces are not allowed
// it is not mounted, and whyNot() says why, for QSKIP.
class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes = 256 * 1024);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_mountPoint.path(); }
    // Fills the file system with a hidden file until at most `leave` bytes
    // (rounded to whole pages) are free. Returns false when it could not.
    bool fill(qint64 leave = 0);
    // Frees what fill() took.
    void unfill();
    // The bytes still free.
    qint64 freeBytes() const;

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
    QString m_whyNot;
};

} // namespace dayloom::test

// Skips the test with the reason when no small file system could be mounted.
#define DAYLOOM_REQUIRE_SMALL_FILESYSTEM(fs)                                                                          \
    do {                                                                                                               \
        if (!(fs).isMounted())                                                                                         \
            QSKIP(qPrintable(QStringLiteral("needs a small tmpfs: ") + (fs).whyNot()));                                \
    } while (false)
