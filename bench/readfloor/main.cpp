// The floor under any search of a plan folder: every page file read whole,
// nothing else done with it, on as many threads as the search uses (the
// machine's cores, 1 to 8). Prints the median milliseconds of several runs.
//   readfloor FOLDER [RUNS]
// Plain C++ on purpose: no Qt, no parsing, so that what it measures is the
// file system and the copy out of the page cache alone.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::vector<std::string> pageFiles(const std::filesystem::path &folder)
{
    std::vector<std::string> files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path().string());
    return files;
}

// Reads each file whole into a buffer of the thread's own; the byte count keeps the reads from being optimised away.
unsigned long long readAll(const std::vector<std::string> &files, unsigned threads)
{
    std::atomic<size_t> next{0};
    std::atomic<unsigned long long> total{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            std::vector<char> buffer(1 << 16);
            unsigned long long bytes = 0;
            for (size_t i = next++; i < files.size(); i = next++) {
                const int fd = ::open(files[i].c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0)
                    continue;
                for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
                    bytes += static_cast<unsigned long long>(n);
                ::close(fd);
            }
            total += bytes;
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: readfloor FOLDER [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    const std::vector<std::string> files = pageFiles(argv[1]);
    readAll(files, threads); // warm the cache
    std::vector<double> times;
    unsigned long long bytes = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        bytes = readAll(files, threads);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const double median = runs % 2 ? times[runs / 2] : (times[runs / 2 - 1] + times[runs / 2]) / 2;
    std::printf("%.3f ms median of %d runs: %zu files, %llu bytes, %u threads\n", median, runs, files.size(), bytes,
                threads);
    return 0;
}
