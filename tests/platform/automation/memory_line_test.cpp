// The script's memory line follows what the program takes and gives back: the allocator's bytes and the
// global memory blocks, each counted while held and no longer once freed.
#include <cstdio>
#include <memory>

#include "platform/api/kernel.h"
#include "platform/automation/script.h"
#include "tests/platform/host/headless_host.h"

namespace {

struct MemoryLine {
    long long allocated = -1, global = -1, resident = -1;
};

MemoryLine measure(platform::testing::HeadlessHost& host) {
    size_t before = host.dumps().size();
    host.play("memory\n");
    MemoryLine m;
    if (host.dumps().size() != before + 1) return m;
    const std::string& line = host.dumps().back();
    char end = 0;
    if (std::sscanf(line.c_str(), "memory allocated %lld global %lld resident %lld%c", &m.allocated,
                    &m.global, &m.resident, &end) != 4 ||
        end != '\n')
        return MemoryLine{};
    return m;
}

constexpr long long mib = 1 << 20;

TEST(MemoryLine, CountsHeldMemoryAndForgetsFreedMemory) {
    platform::testing::HeadlessHost host;
    MemoryLine start = measure(host);
    ASSERT_GE(start.allocated, 0) << (host.dumps().empty() ? "" : host.dumps().back());
    EXPECT_GT(start.resident, 0);

    // A large block is mapped rather than taken from the allocator, a small one the other way round.
    HGLOBAL large = GlobalAlloc(GMEM_MOVEABLE, 8 * mib);
    HGLOBAL small = GlobalAlloc(GMEM_MOVEABLE, 1000);
    auto held = std::make_unique<char[]>(4 * mib);
    MemoryLine holding = measure(host);
    EXPECT_GE(holding.global - start.global, 8 * mib + 1000);
    EXPECT_GE(holding.allocated - start.allocated, 4 * mib);

    GlobalFree(large);
    GlobalFree(small);
    held.reset();
    MemoryLine freed = measure(host);
    EXPECT_EQ(freed.global, start.global);
    EXPECT_LT(freed.allocated - start.allocated, mib);
}

TEST(MemoryLine, TakesNoArguments) {
    std::string error;
    EXPECT_TRUE(platform::automation::parseScript("memory\n", "s", error));
    EXPECT_FALSE(platform::automation::parseScript("memory now\n", "s", error));
    EXPECT_EQ(error, "s:1: \"memory\" takes nothing");
}

} // namespace
