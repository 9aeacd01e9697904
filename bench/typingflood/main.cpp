// Typing while another device renames pages: the real main window on today's
// daily diary, a key posted every 30 ms to the focused widget, and the time
// from posting to its arrival measured (what a person feels as lag). First
// without renames, then while a second thread renames RATE files a second in
// the daily folder back and forth (a label given and taken away), as a sync
// tool does when another device renames pages.
// Usage: typingflood [seconds per phase] [renames per second]
// HOME points at a plan folder made beforehand (bench/typing_flood.sh).

#include <session/session.h>
#include <ui/shell/mainwindow.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <thread>
#include <vector>

using namespace dayloom;

namespace {

// Latencies of the keys posted by the benchmark, in milliseconds.
class KeyClock final : public QObject {
public:
    QElapsedTimer clock;
    std::vector<qint64> postedAt; // nanoseconds, by key number
    std::vector<double> latencies;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // The key number travels in the event's timestamp.
            const size_t n = key->timestamp();
            if (key->key() == Qt::Key_A && n < postedAt.size())
                latencies.push_back(double(clock.nsecsElapsed() - postedAt[n]) / 1e6);
        }
        return false;
    }
};

// With SLOW_EVENTS set, every event that keeps the window's thread longer
// than 8 ms is printed with its receiver: where a lag comes from.
class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_watch)
            return QApplication::notify(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const int type = event->type();
        const bool result = QApplication::notify(receiver, event);
        if (const qint64 ms = timer.elapsed(); ms > 8)
            std::printf("slow event: %lld ms, type %d, %s\n", static_cast<long long>(ms), type,
                        receiver->metaObject()->className());
        return result;
    }

private:
    bool m_watch = qEnvironmentVariableIsSet("SLOW_EVENTS");
};

void report(const char *phase, std::vector<double> values)
{
    if (values.empty()) {
        std::printf("%s: no key arrived\n", phase);
        return;
    }
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) { return values[std::min(values.size() - 1, size_t(q * double(values.size())))]; };
    std::printf("%-22s keys %4zu  median %7.2f ms  p95 %7.2f ms  max %8.2f ms\n", phase, values.size(), at(0.5),
                at(0.95), values.back());
}

} // namespace

int main(int argc, char *argv[])
{
    TimedApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    const int rate = argc > 2 ? std::atoi(argv[2]) : 600;
    const QString daily = QDir::homePath() + QStringLiteral("/Documents/My Plan Files/daily");
    QStringList names = QDir(daily).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // Old pages only: the page on show is today's.
    names = names.mid(0, std::min<qsizetype>(names.size() / 2, 5000));
    std::printf("%lld pages in the daily folder\n",
                static_cast<long long>(QDir(daily).entryList(QDir::Files).size()));

    MainWindow window(QString{});
    window.resize(1280, 860);
    window.show();
    KeyClock keys;
    keys.clock.start();
    app.installEventFilter(&keys);

    std::atomic<bool> flooding{false}, stop{false};
    std::atomic<long> renamed{0};
    std::thread flood([&] {
        bool labelled = false;
        while (!stop) {
            if (!flooding) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            auto next = std::chrono::steady_clock::now();
            // One sweep over the names, then back.
            for (const QString &name : std::as_const(names)) {
                if (stop || !flooding)
                    break;
                const QString plain = daily + u'/' + name;
                const QString named = daily + u'/' + name.chopped(4) + QStringLiteral(" [-Moved].txt");
                if (labelled ? std::rename(named.toLocal8Bit(), plain.toLocal8Bit()) == 0
                             : std::rename(plain.toLocal8Bit(), named.toLocal8Bit()) == 0)
                    ++renamed;
                // Paced by the clock, so that a slow rename does not lower the rate.
                next += std::chrono::microseconds(1000000 / rate);
                std::this_thread::sleep_until(next);
            }
            labelled = !labelled;
        }
    });

    // The person types a key every 30 ms whatever the window does; a key
    // counts from the moment it was typed, so a busy window's lag is seen
    // in full even when the timer that posts the keys is late itself.
    qint64 typingStart = 0;
    std::vector<double> quiet;
    QTimer typist;
    typist.setInterval(5);
    QObject::connect(&typist, &QTimer::timeout, [&] {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return;
        const qint64 now = keys.clock.nsecsElapsed();
        while (typingStart + qint64(keys.postedAt.size()) * 30'000'000 <= now) {
            const size_t n = keys.postedAt.size();
            keys.postedAt.push_back(typingStart + qint64(n) * 30'000'000);
            auto *event = new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            event->setTimestamp(ulong(n));
            QCoreApplication::postEvent(target, event);
        }
    });
    QTimer::singleShot(1500, [&] {
        typingStart = keys.clock.nsecsElapsed();
        typist.start();
    });
    QTimer::singleShot(1500 + seconds * 1000, [&] {
        quiet = keys.latencies;
        keys.latencies.clear();
        renamed = 0;
        flooding = true;
    });
    QTimer::singleShot(1500 + 2 * seconds * 1000, [&] {
        flooding = false;
        typist.stop();
        report("typing, folder quiet:", quiet);
        report("typing, renames:", keys.latencies);
        std::printf("renames done: %.0f a second\n", double(renamed) / seconds);
        stop = true;
        flood.join();
        // The typed page is not kept: no save prompt, no settings written.
        std::fflush(stdout);
        std::_Exit(0);
    });
    return app.exec();
}
