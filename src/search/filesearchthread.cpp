/*
 * Runs one FileSearch off the interface thread. Hits collect in a local list, and the progress
 * callback emits them with the current caption at most once per kReportInterval. After the search
 * returns, any hits still held are sent, then searchDone carries the count of files skipped for
 * size.
 */
#include "filesearchthread.h"

#include <chrono>

namespace dayloom {

namespace {
// About 30 reports a second: the labels look live and the receiver stays idle.
constexpr auto kReportInterval = std::chrono::milliseconds(33);
} // namespace

tfsearch::tfsearch(const tfilesearchsettings &settings, QObject *parent) : QThread(parent), m_settings(settings)
{
    qRegisterMetaType<dayloom::FileSearchHit>();
    qRegisterMetaType<QList<dayloom::FileSearchHit>>();
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

tfsearch::~tfsearch()
{
    // Stop before wait, so a running search sees the flag and returns instead of blocking the
    // destructor.
    Stop();
    wait();
}

void tfsearch::run()
{
    using Clock = std::chrono::steady_clock;
    // Starts one interval in the past, so the first progress call reports at once.
    auto lastReport = Clock::now() - kReportInterval;
    QList<FileSearchHit> pending;
    QString caption;

    FileSearch search(m_settings);
    search.setHitDetail(m_detail);
    search.run(
        m_stop, [&](const FileSearchHit &hit) { pending.append(hit); },
        [&](const std::function<QString()> &currentCaption) {
            const auto now = Clock::now();
            if (now - lastReport < kReportInterval)
                return;
            lastReport = now;
            caption = currentCaption();
            emit progressed(caption, pending);
            pending.clear();
        });
    // Hits found after the last throttled report would otherwise never reach the receiver.
    if (!pending.isEmpty())
        emit progressed(caption, pending);
    emit searchDone(search.tooLargeCount());
}

} // namespace dayloom
