#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>

namespace dayloom {

// Threads for reading many small files at once: the machine's cores, at most
// eight (beyond that the disk, not the processor, sets the pace).
int readerThreadCount();

// Runs `work(item, worker)` for every item in [0, count) on up to `threads`
// threads (the calling one among them) and calls `deliver(item)` on the
// calling thread for each item in order, as soon as it and all before it are
// done. So results come out in the order of a one-thread loop while the work
// itself runs side by side. `worker` is 0 .. threads-1, for per-thread buffers.
// Fewer threads are started for a handful of items (one per four at most).
// When `stop` is set, no further work starts and nothing more is delivered.
void runInOrder(qsizetype count, int threads, const std::atomic_bool &stop,
                const std::function<void(qsizetype item, int worker)> &work,
                const std::function<void(qsizetype item)> &deliver);

} // namespace dayloom
