// RunPieces: the worker threads of the layer, started for one call and joined before it returns.
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "platform/api/kernel.h"

namespace {

constexpr unsigned maxWorkers = 8;

} // namespace

uint64_t RunPieces(uint64_t count, PIECEPROC work, void* data) {
    if (count == 0 || !work) return count;
    std::atomic<uint64_t> nextPiece{0};
    std::atomic<uint64_t> firstAnswered{count};
    auto runPieces = [&] {
        for (uint64_t i; (i = nextPiece.fetch_add(1)) < count && i < firstAnswered.load();) {
            if (!work(i, data)) continue;
            uint64_t answered = firstAnswered.load();
            while (i < answered && !firstAnswered.compare_exchange_weak(answered, i)) {
            }
        }
    };
    // Threads that cannot be started leave their share to the others; this thread works too.
    std::vector<std::thread> helpers;
    try {
        unsigned workers = static_cast<unsigned>(
            std::min<uint64_t>({std::max(1u, std::thread::hardware_concurrency()), maxWorkers, count}));
        helpers.reserve(workers - 1);
        for (unsigned i = 1; i < workers; ++i)
            helpers.emplace_back(runPieces);
    } catch (const std::exception&) {
    }
    runPieces();
    for (std::thread& helper : helpers)
        helper.join();
    return firstAnswered.load();
}
