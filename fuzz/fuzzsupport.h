#pragma once

// What every fuzz target needs before its first input: a headless GUI
// application (text layout and fonts need one), a pinned locale and quiet Qt
// warnings, so the fuzzer's output shows only what matters.

#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace dayloom::fuzz {

inline void ignoreMessage(const QString &) {}

inline void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

inline void startApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "en_US.UTF-8");
    qInstallMessageHandler(quietMessages);
    static int argc = 1;
    static char name[] = "dayloom-fuzz";
    static char *argv[] = {name, nullptr};
    // Never destroyed: the fuzzer ends the process from inside its loop.
    static auto *app = new QGuiApplication(argc, argv);
    (void)app;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// An empty folder of this process, for targets that must read a file.
inline QString scratchFolder()
{
    static QTemporaryDir dir(QStringLiteral("/tmp/dayloom-fuzz-XXXXXX"));
    return dir.path();
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// What a broken promise of the code under test does: the fuzzer aborts so it
// keeps the input; the regression tests record it instead.
inline void (*&checkFailed())()
{
    static void (*handler)() = std::abort;
    return handler;
}

inline void check(bool condition)
{
    if (!condition)
        checkFailed()();
}

} // namespace dayloom::fuzz

#define DAYLOOM_FUZZ_INIT                                                                                              \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                                               \
    {                                                                                                                  \
        dayloom::fuzz::startApplication();                                                                             \
        return 0;                                                                                                      \
    }
