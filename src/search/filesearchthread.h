#pragma once

#include "filesearch.h"

#include <QThread>

#include <atomic>

namespace dayloom {

// The search running beside the user interface. It reports through queued
// signals, so every change of a window happens on the window's own thread.
// Progress reaches the receiver at most about 30 times a second: the hits found
// meanwhile travel together with the newest caption. The object deletes itself
// when the search has ended.
class tfsearch final : public QThread {
    Q_OBJECT
public:
    explicit tfsearch(const tfilesearchsettings &settings, QObject *parent = nullptr);
    ~tfsearch() override;

    // Called for every hit before it is reported, to add what the window shows
    // of it (its snippet): on the search's reading threads, several at once.
    // Set before start().
    void setHitDetail(std::function<void(FileSearchHit &)> detail) { m_detail = std::move(detail); }

    // Asks the search to end; it notices between files and between chunks.
    void Stop() { m_stop.store(true); }
    bool stopRequested() const { return m_stop.load(); }

signals:
    // The file being examined and the hits found since the last report.
    void progressed(const QString &caption, const QList<dayloom::FileSearchHit> &hits);
    // The search has ended, whether it completed or was stopped; `tooLarge`
    // files were passed over for their size.
    void searchDone(qint64 tooLarge);

protected:
    void run() override;

private:
    tfilesearchsettings m_settings;
    std::function<void(FileSearchHit &)> m_detail;
    std::atomic_bool m_stop{false};
};

} // namespace dayloom
