/*
 * Hands out piece numbers in rising order to the calling thread and up to seven helpers, each
 * writing only the slots of the pieces it claimed. An atomic holds the lowest piece with an answer
 * and ends further claims above it. Lower pieces were claimed earlier and still finish, so the
 * joins must come before the result is read.
 */
#include "search/PieceScan.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr unsigned maxScanners = 8;

} // namespace

const char* firstInPieces(uint64_t count, const std::function<const char*(uint64_t piece)>& scan) {
    if (count == 0) return nullptr;
    std::vector<const char*> results;
    try {
        results.assign(count, nullptr);
    } catch (const std::bad_alloc&) {
        for (uint64_t i = 0; i < count; ++i)
            if (const char* found = scan(i)) return found;
        return nullptr;
    }
    std::atomic<uint64_t> nextPiece{0};
    std::atomic<uint64_t> firstAnswered{count};
    auto scanPieces = [&] {
        for (uint64_t i; (i = nextPiece.fetch_add(1)) < count && i < firstAnswered.load();) {
            results[i] = scan(i);
            if (!results[i]) continue;
            uint64_t answered = firstAnswered.load();
            // The mark only ever goes down: when piece 5 answers after piece 3, the comparison 5 <
            // 3 fails and 3 stays.
            while (i < answered && !firstAnswered.compare_exchange_weak(answered, i)) {
            }
        }
    };
    // Threads that cannot be started leave their share to the others; this thread scans too.
    std::vector<std::thread> helpers;
    try {
        unsigned scanners = static_cast<unsigned>(
            std::min<uint64_t>({std::max(1u, std::thread::hardware_concurrency()), maxScanners, count}));
        helpers.reserve(scanners - 1);
        for (unsigned i = 1; i < scanners; ++i)
            helpers.emplace_back(scanPieces);
    } catch (const std::exception&) {
    }
    scanPieces();
    for (std::thread& helper : helpers)
        helper.join();
    uint64_t answered = firstAnswered.load();
    return answered < count ? results[answered] : nullptr;
}
