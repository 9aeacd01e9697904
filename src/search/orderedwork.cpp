#include "orderedwork.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dayloom {

int readerThreadCount()
{
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

void runInOrder(qsizetype count, int threads, const std::atomic_bool &stop,
                const std::function<void(qsizetype item, int worker)> &work,
                const std::function<void(qsizetype item)> &deliver)
{
    // A thread costs more to start than a few small files take to read.
    threads = int(std::clamp<qsizetype>(threads, 1, std::max<qsizetype>(1, count / 4)));
    if (threads <= 1) {
        for (qsizetype item = 0; item < count && !stop.load(std::memory_order_relaxed); ++item) {
            work(item, 0);
            deliver(item);
        }
        return;
    }

    const auto done = std::make_unique<std::atomic_bool[]>(size_t(count));
    std::atomic<qsizetype> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    // Takes the next item nobody has taken; false when none is left.
    const auto takeOne = [&](int worker) {
        if (stop.load(std::memory_order_relaxed))
            return false;
        const qsizetype item = next.fetch_add(1);
        if (item >= count)
            return false;
        work(item, worker);
        done[size_t(item)].store(true, std::memory_order_release);
        {
            const std::lock_guard lock(mutex); // so the deliverer cannot miss the wake-up
        }
        finished.notify_one();
        return true;
    };

    std::vector<std::thread> pool;
    pool.reserve(size_t(threads - 1));
    for (int worker = 1; worker < threads; ++worker)
        pool.emplace_back([&takeOne, worker] {
            while (takeOne(worker)) {
            }
        });

    // The calling thread delivers in order; while the next one is not ready it
    // works on an item of its own, and waits only when every item is taken.
    for (qsizetype delivered = 0; delivered < count && !stop.load(std::memory_order_relaxed);) {
        if (done[size_t(delivered)].load(std::memory_order_acquire)) {
            deliver(delivered++);
            continue;
        }
        if (takeOne(0))
            continue;
        std::unique_lock lock(mutex);
        // Bounded, since a stop raised meanwhile wakes nobody.
        finished.wait_for(lock, std::chrono::milliseconds(20), [&] {
            return done[size_t(delivered)].load(std::memory_order_acquire) || stop.load(std::memory_order_relaxed);
        });
    }
    for (std::thread &thread : pool)
        thread.join();
}

} // namespace dayloom
