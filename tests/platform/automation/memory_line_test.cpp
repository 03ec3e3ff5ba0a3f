// The script's memory line follows what the program takes and gives back: the allocator's bytes and the
// global memory blocks, each counted while held and no longer once freed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/api/kernel.h"
#include "platform/automation/script.h"
#include "tests/platform/host/headless_host.h"

namespace {

struct MemoryLine {
    long long allocated = -1, global = -1, mapped = -1, resident = -1, anonymous = -1;
};

MemoryLine measure(platform::testing::HeadlessHost& host) {
    size_t before = host.dumps().size();
    host.play("memory\n");
    MemoryLine m;
    if (host.dumps().size() != before + 1) return m;
    const std::string& line = host.dumps().back();
    char end = 0;
    if (std::sscanf(line.c_str(),
                    "memory allocated %lld global %lld mapped %lld resident %lld anonymous %lld%c",
                    &m.allocated, &m.global, &m.mapped, &m.resident, &m.anonymous, &end) != 6 ||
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

// A file mapped in place counts as mapped, neither allocated nor global, and its pages are no anonymous
// memory.
TEST(MemoryLine, CountsMappedFilesApart) {
    platform::testing::HeadlessHost host;
    char path[] = "/tmp/tessaral-memory-XXXXXX";
    int file = mkstemp(path);
    ASSERT_GE(file, 0);
    unlink(path);
    ASSERT_EQ(ftruncate(file, 16 * mib), 0);
    MemoryLine start = measure(host);
    ASSERT_GE(start.anonymous, 0);
    EXPECT_LE(start.anonymous, start.resident);

    uint64_t size = 0;
    const void* view = MapFileView(file, &size);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(size, static_cast<uint64_t>(16 * mib));
    volatile char sum = 0;
    for (long long i = 0; i < 16 * mib; i += 4096)
        sum = sum + static_cast<const char*>(view)[i];
    MemoryLine holding = measure(host);
    EXPECT_EQ(holding.mapped - start.mapped, 16 * mib);
    EXPECT_EQ(holding.global, start.global);
    EXPECT_LT(holding.anonymous - start.anonymous, 4 * mib) << "the file's pages are not anonymous memory";

    EXPECT_TRUE(UnmapFileView(view));
    EXPECT_EQ(measure(host).mapped, start.mapped);
    close(file);
}

TEST(MemoryLine, TakesNoArguments) {
    std::string error;
    EXPECT_TRUE(platform::automation::parseScript("memory\n", "s", error));
    EXPECT_FALSE(platform::automation::parseScript("memory now\n", "s", error));
    EXPECT_EQ(error, "s:1: \"memory\" takes nothing");
}

} // namespace
