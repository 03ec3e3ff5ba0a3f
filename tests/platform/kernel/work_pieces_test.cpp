/*
 * Runs RunPieces with a callback that counts the calls for each piece and answers from a chosen
 * piece on. The counters are atomic, so the callback may run on several threads at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/api/kernel.h"

namespace {

struct Pieces {
    std::vector<std::atomic<int>> runs;
    uint64_t firstAnswer; // pieces from here on answer
};

BOOL countRun(uint64_t piece, void* data) {
    auto& pieces = *static_cast<Pieces*>(data);
    pieces.runs[piece].fetch_add(1);
    return piece >= pieces.firstAnswer;
}

TEST(WorkPieces, EveryPieceRunsOnceAndTheLowestAnswerIsGiven) {
    for (uint64_t count : {uint64_t{0}, uint64_t{1}, uint64_t{3}, uint64_t{200}}) {
        // With firstAnswer equal to count no piece answers, and RunPieces gives back count itself.
        Pieces none{std::vector<std::atomic<int>>(count), count};
        EXPECT_EQ(RunPieces(count, countRun, &none), count);
        for (uint64_t i = 0; i < count; ++i)
            EXPECT_EQ(none.runs[i].load(), 1) << "piece " << i << " of " << count;
    }
    for (uint64_t first : {uint64_t{0}, uint64_t{57}, uint64_t{199}}) {
        Pieces answering{std::vector<std::atomic<int>>(200), first};
        EXPECT_EQ(RunPieces(200, countRun, &answering), first);
        // Nothing is asked of the pieces above the answer: for 57, only pieces 0 to 57 must have
        // run.
        for (uint64_t i = 0; i <= first; ++i)
            EXPECT_EQ(answering.runs[i].load(), 1) << "piece " << i << " below the answer " << first;
    }
}

} // namespace
