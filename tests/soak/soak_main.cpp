// The viewer's soak run: random but reproducible scripts, each run by the real program on the headless
// host and judged afterwards. A failing seed is printed with the command that replays it; its folder, with
// the script, the program's output and its errors, is kept.
//
//   tessaral_soak --program PATH [--folder DIR] [--seed N] [--steps N] [--duration SECONDS]
//
// Without --duration one seed runs; with it, seeds from --seed on until the time is up.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/soak/ScriptGenerator.h"
#include "tests/soak/SoakFolder.h"
#include "tests/soak/SoakRun.h"

namespace {

struct Options {
    std::string self; // this program, for the replay command
    std::string program;
    std::string folder = "soak-runs";
    uint64_t seed = 1;
    int steps = 400;
    int durationSeconds = 0;
    bool live = false;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        if (!std::strcmp(argv[i], "--program")) {
            options.program = value;
        } else if (!std::strcmp(argv[i], "--folder")) {
            options.folder = value;
        } else if (!std::strcmp(argv[i], "--seed")) {
            options.seed = std::strtoull(value, nullptr, 10);
        } else if (!std::strcmp(argv[i], "--steps")) {
            options.steps = std::atoi(value);
        } else if (!std::strcmp(argv[i], "--duration")) {
            options.durationSeconds = std::atoi(value);
        } else if (!std::strcmp(argv[i], "--live")) {
            options.live = std::atoi(value) != 0;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.program.empty() && options.steps > 0;
}

// One seed in a folder of its own; true when it passed (its folder is then removed).
bool runSeed(const Options& options, uint64_t seed) {
    std::string path = std::filesystem::absolute(options.folder + "/seed-" + std::to_string(seed))
                           .lexically_normal()
                           .string();
    soak::SoakFolder folder = soak::prepareFolder(path);
    if (options.live) folder.files.push_back("live.log");
    soak::GeneratedScript script = soak::generateScript(seed, options.steps, folder.files, options.live);
    auto started = std::chrono::steady_clock::now();
    soak::RunOutput run = soak::runProgram(options.program, folder, script.text, 300);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    soak::Verdict verdict = soak::judgeRun(run, script);
    const std::vector<std::string>& faults = verdict.faults;
    if (faults.empty()) {
        std::printf("seed %llu: passed, %d actions in %.1f s%s\n", static_cast<unsigned long long>(seed),
                    options.steps, seconds,
                    verdict.closedBy.empty() ? "" : (", closed early by " + verdict.closedBy).c_str());
        std::filesystem::remove_all(path);
        return true;
    }
    std::printf("seed %llu: FAILED\n", static_cast<unsigned long long>(seed));
    for (const std::string& fault : faults)
        std::printf("  %s\n", fault.c_str());
    std::printf("  replay: %s --program %s --seed %llu --steps %d%s\n  kept: %s (script.txt, output.txt, "
                "errors.txt)\n",
                options.self.c_str(), options.program.c_str(), static_cast<unsigned long long>(seed),
                options.steps, options.live ? " --live 1" : "", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs("usage: tessaral_soak --program PATH [--folder DIR] [--seed N] [--steps N] "
                   "[--duration SECONDS] [--live 1]\n",
                   stderr);
        return 2;
    }
    // The program runs in each seed's folder.
    options.program = std::filesystem::absolute(options.program).string();
    options.self = std::filesystem::absolute(argv[0]).string();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (options.durationSeconds <= 0) return runSeed(options, options.seed) ? 0 : 1;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.durationSeconds);
    int runs = 0, failures = 0;
    for (uint64_t seed = options.seed; runs == 0 || std::chrono::steady_clock::now() < end; ++seed, ++runs)
        if (!runSeed(options, seed)) ++failures;
    std::printf("%d runs, %d failed\n", runs, failures);
    return failures ? 1 : 0;
}
