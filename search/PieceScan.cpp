/*
 * Runs a scan piece by piece through RunPieces, each piece writing only its own slot of a shared
 * result array, and returns the slot whose number RunPieces gives back.
 */
#include "search/PieceScan.h"

#include <new>
#include <vector>

#include "platform/api/kernel.h"

const char* firstInPieces(uint64_t count, const std::function<const char*(uint64_t piece)>& scan) {
    if (count == 0) return nullptr;
    std::vector<const char*> results;
    try {
        results.assign(count, nullptr);
    } catch (const std::bad_alloc&) {
        // Without memory for the slots the pieces run in order on the calling thread, so the first
        // hit is the lowest-numbered one.
        for (uint64_t i = 0; i < count; ++i)
            if (const char* found = scan(i)) return found;
        return nullptr;
    }
    struct Scanning {
        const std::function<const char*(uint64_t piece)>& scan;
        const char** results;
    } scanning{scan, results.data()};
    uint64_t answered = RunPieces(
        count,
        [](uint64_t i, void* data) -> BOOL {
            auto& s = *static_cast<Scanning*>(data);
            s.results[i] = s.scan(i);
            return s.results[i] != nullptr;
        },
        &scanning);
    return answered < count ? results[answered] : nullptr;
}
