// The framework heap against glibc malloc/free on the framework's typical traffic: small requests of 8 to
// 64 bytes, allocated and freed in random order around a working set of live objects. Both allocators run
// the same precomputed sequence. Each benchmark runs several times, the runs of the three interleaved at
// random, so that other work on the machine falls on all of them alike; the figures are medians. Besides
// Google Benchmark's table, the program prints two lines for bench/run.sh, times per operation and their
// ratio (at or below 1: the heap is at least as fast):
//     heap_small_mix <ours ns/op> <malloc ns/op> <ours/malloc>
//     heap_small_mix_vs_calloc <ours ns/op> <calloc ns/op> <ours/calloc>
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

const std::vector<Step>& steps() {
    static const std::vector<Step> sequence = [] {
        std::mt19937 random(7);
        std::vector<Step> s(operationCount);
        for (Step& step : s)
            step =
                Step{static_cast<uint16_t>(random() % slotCount), static_cast<uint16_t>(8 + random() % 57)};
        return s;
    }();
    return sequence;
}

template <void* (*Allocate)(size_t), void (*Free)(void*)> void runMix(benchmark::State& state) {
    std::vector<void*> slots(slotCount, nullptr);
    const std::vector<Step>& sequence = steps();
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

BENCHMARK(runMix<heapAllocate, heapFree>)->Name("FrameworkHeap/small_mix")->MinTime(0.2);
BENCHMARK(runMix<mallocBytes, freeBytes>)->Name("Malloc/small_mix")->MinTime(0.2);
BENCHMARK(runMix<callocBytes, freeBytes>)->Name("Calloc/small_mix")->MinTime(0.2);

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
    double ours = reporter.medianNanoseconds("FrameworkHeap/small_mix");
    double reference = reporter.medianNanoseconds("Malloc/small_mix");
    if (ours > 0 && reference > 0)
        std::printf("heap_small_mix %.2f %.2f %.3f\n", ours, reference, ours / reference);
    // glibc's calloc, the like-for-like reference: the framework heap zero-fills as well.
    double zeroed = reporter.medianNanoseconds("Calloc/small_mix");
    if (ours > 0 && zeroed > 0)
        std::printf("heap_small_mix_vs_calloc %.2f %.2f %.3f\n", ours, zeroed, ours / zeroed);
    benchmark::Shutdown();
    return 0;
}
