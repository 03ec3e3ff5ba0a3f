// The framework heap against glibc malloc/free on the framework's typical traffic: small requests of 8 to
// 64 bytes, allocated and freed in random order around a working set of live objects. Two mixes of sizes:
// the framework's own, in the shares the viewer asks for them, and every size from 8 to 64 alike, which
// the heap finds harder (odd sizes and blocks of every class). The allocators run the same precomputed
// sequences. Each benchmark runs several times, the runs interleaved at random, so that other work on the
// machine falls on all of them alike; the figures are medians. Besides Google Benchmark's table, the
// program prints lines for bench/run.sh, times per operation and their ratio (at or below 1: the heap is
// at least as fast):
//     heap_framework_mix <ours ns/op> <malloc ns/op> <ours/malloc>
//     heap_framework_mix_vs_calloc <ours ns/op> <calloc ns/op> <ours/calloc>
//     heap_uniform_mix <ours ns/op> <malloc ns/op> <ours/malloc>
// the second against calloc, which like the framework heap hands out zero-filled memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "framework/core/Heap.h"

namespace {

constexpr size_t slotCount = 1024;
constexpr size_t operationCount = 1 << 20;

// Each step names a slot: a full slot is freed, an empty one gets a new block of the step's size.
struct Step {
    uint16_t slot;
    uint16_t bytes;
};

// The viewer's own requests of 8 to 64 bytes by size, counted in a build that logged every request while
// the soak's seeds 1 to 20 (300 actions each) ran: 63,927 requests, 70% of all. Objects (their size plus 8
// for alignment) and String buffers make nearly all of them multiples of 8.
struct SizeShare {
    uint16_t bytes;
    uint32_t count;
};
constexpr SizeShare frameworkSizes[] = {{8, 18877},  {16, 12263}, {24, 8561}, {26, 532},
                                        {32, 13311}, {40, 5258},  {48, 549},  {52, 35},
                                        {56, 4223},  {62, 158},   {64, 160}};

uint16_t frameworkSize(uint32_t draw) {
    uint32_t total = 0;
    for (SizeShare share : frameworkSizes)
        total += share.count;
    draw %= total;
    for (SizeShare share : frameworkSizes) {
        if (draw < share.count) return share.bytes;
        draw -= share.count;
    }
    return frameworkSizes[0].bytes;
}

uint16_t uniformSize(uint32_t draw) {
    return static_cast<uint16_t>(8 + draw % 57);
}

template <uint16_t (*Size)(uint32_t)> const std::vector<Step>& steps() {
    static const std::vector<Step> sequence = [] {
        std::mt19937 random(7);
        std::vector<Step> s(operationCount);
        for (Step& step : s) {
            auto slot = static_cast<uint16_t>(random() % slotCount);
            step = Step{slot, Size(static_cast<uint32_t>(random()))};
        }
        return s;
    }();
    return sequence;
}

template <void* (*Allocate)(size_t), void (*Free)(void*), uint16_t (*Size)(uint32_t)>
void runMix(benchmark::State& state) {
    std::vector<void*> slots(slotCount, nullptr);
    const std::vector<Step>& sequence = steps<Size>();
    for (auto _ : state) {
        for (const Step& step : sequence) {
            void*& slot = slots[step.slot];
            if (slot) {
                Free(slot);
                slot = nullptr;
            } else {
                slot = Allocate(step.bytes);
                benchmark::DoNotOptimize(slot);
            }
        }
    }
    for (void*& slot : slots)
        Free(slot);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * sequence.size()));
}

void* mallocBytes(size_t bytes) {
    return std::malloc(bytes);
}
void* callocBytes(size_t bytes) {
    return std::calloc(1, bytes);
}
void freeBytes(void* p) {
    std::free(p);
}

// Keeps the time per operation of every run, by benchmark name, besides printing the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
                times_[run.run_name.function_name].push_back(
                    run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations) / operationCount);
        ConsoleReporter::ReportRuns(runs);
    }
    // The median time per operation of a benchmark's runs; 0 when it did not run.
    double medianNanoseconds(const std::string& name) {
        std::vector<double>& times = times_[name];
        if (times.empty()) return 0;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

} // namespace

BENCHMARK(runMix<heapAllocate, heapFree, frameworkSize>)->Name("FrameworkHeap/framework_mix")->MinTime(0.2);
BENCHMARK(runMix<mallocBytes, freeBytes, frameworkSize>)->Name("Malloc/framework_mix")->MinTime(0.2);
BENCHMARK(runMix<callocBytes, freeBytes, frameworkSize>)->Name("Calloc/framework_mix")->MinTime(0.2);
BENCHMARK(runMix<heapAllocate, heapFree, uniformSize>)->Name("FrameworkHeap/uniform_mix")->MinTime(0.2);
BENCHMARK(runMix<mallocBytes, freeBytes, uniformSize>)->Name("Malloc/uniform_mix")->MinTime(0.2);

namespace {

void printRatio(RatioReporter& reporter, const char* line, const std::string& ours,
                const std::string& theirs) {
    double ourTime = reporter.medianNanoseconds(ours);
    double theirTime = reporter.medianNanoseconds(theirs);
    if (ourTime > 0 && theirTime > 0)
        std::printf("%s %.2f %.2f %.3f\n", line, ourTime, theirTime, ourTime / theirTime);
}

} // namespace

int main(int argc, char** argv) {
    // Repetitions and interleaving by default; flags given on the command line come later and win.
    std::string repetitions = "--benchmark_repetitions=11";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {repetitions.data(), interleaving.data()});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "heap_framework_mix", "FrameworkHeap/framework_mix", "Malloc/framework_mix");
    // glibc's calloc, the like-for-like reference: the framework heap zero-fills as well.
    printRatio(reporter, "heap_framework_mix_vs_calloc", "FrameworkHeap/framework_mix",
               "Calloc/framework_mix");
    printRatio(reporter, "heap_uniform_mix", "FrameworkHeap/uniform_mix", "Malloc/uniform_mix");
    benchmark::Shutdown();
    return 0;
}
