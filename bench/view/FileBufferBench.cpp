// The file buffer against `wc -l` and memchr on generated files, page cache warm. Prints one line per
// figure for bench/run.sh:
//     name ours reference
// times in seconds (the best of a few runs), memory in MiB. Data goes to $TESSARAL_BENCH_DATA (a folder of
// its own when unset, removed at the end).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "bench/BenchDataFolder.h"
#include "platform/user/message_box_responder.h"
#include "view/FileBuffer.h"

// Timing here is split in two: seconds times one call, while best repeats a run and keeps the
// smallest result, so whatever a run does before it calls seconds stays out of the figure. main
// writes four files, loads them through FileBuffer and pairs each figure with a reference: a wc or
// memchr time, or the file size. The wc time of the text file is taken once and shared by three
// reports. Buffers come from load, which ends the process on failure, so the measuring code never
// handles an unloaded one.
extern char** environ;

namespace {

constexpr uint64_t gib = uint64_t{1} << 30;
constexpr uint64_t mib = uint64_t{1} << 20;
constexpr int runs = 5;

double seconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double best(const std::function<double()>& run, int count = runs) {
    double fastest = 1e300;
    for (int i = 0; i < count; ++i)
        fastest = std::min(fastest, run());
    return fastest;
}

// Writes size bytes made of pattern repeated.
void writeRepeated(const std::string& path, const std::string& pattern, uint64_t size) {
    // The pattern must not be empty, or written would never advance. The last pass is cut to what
    // is left: the 27-byte pattern without newlines leaves 19 bytes for the end of 1 GiB.
    std::ofstream out(path, std::ios::binary);
    for (uint64_t written = 0; written < size; written += pattern.size())
        out.write(pattern.data(),
                  static_cast<std::streamsize>(std::min<uint64_t>(pattern.size(), size - written)));
}

// A mebibyte of text lines of 40 to 160 bytes (about 100 on average): words, numbers, tabs.
std::string textLines() {
    static const char* words[] = {"viewer", "buffer", "line",   "the", "of",
                                  "42",     "0x7F",   "window", "\t",  "text"};
    // The fixed seed gives the same text on each run, so figures from different runs measure the
    // same data.
    std::mt19937 random(1);
    std::string text;
    while (text.size() < mib) {
        size_t length = 40 + random() % 121;
        std::string line;
        while (line.size() < length)
            line += std::string(words[random() % 10]) + ' ';
        // The loop above stops only once the line is long enough, so this cuts the last word and
        // never pads.
        line.resize(length);
        text += line + '\n';
    }
    return text;
}

double wcLines(const std::string& path) {
    // The time covers starting wc, its whole scan and its exit, since waitpid returns only when
    // the child has ended. Its count goes to /dev/null to keep stdout for the report lines.
    return best([&] {
        return seconds([&] {
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            const char* argv[] = {"wc", "-l", path.c_str(), nullptr};
            pid_t child;
            if (posix_spawnp(&child, "wc", &actions, nullptr, const_cast<char**>(argv), environ) == 0)
                waitpid(child, nullptr, 0);
            posix_spawn_file_actions_destroy(&actions);
        });
    });
}

std::unique_ptr<FileBuffer> load(const std::string& path) {
    auto buffer = std::make_unique<FileBuffer>(path.c_str());
    if (!buffer->isLoaded()) {
        std::fprintf(stderr, "bench_file_buffer: %s did not load\n", path.c_str());
        std::exit(1);
    }
    return buffer;
}

double loadSeconds(const std::string& path) {
    return best([&] {
        // Declared outside the timed lambda, so the buffer is destroyed after the clock has
        // stopped and only the load counts.
        std::unique_ptr<FileBuffer> buffer;
        return seconds([&] { buffer = load(path); });
    });
}

// Opening as the viewer does it: the load and the first page of 50 rows of 80 cells.
double openSeconds(const std::string& path, int count = runs) {
    return best(
        [&] {
            std::unique_ptr<FileBuffer> buffer;
            return seconds([&] {
                buffer = load(path);
                for (int row = 0; row < 50; ++row)
                    buffer->readLine(80, 0, FileBuffer::forwards);
            });
        },
        count);
}

void report(const char* name, double ours, double reference) {
    std::printf("%s %.6g %.6g\n", name, ours, reference);
}

// The field is matched at the start of a line and must include its colon, so that a longer name
// with the same beginning does not match. strtol skips the blanks after it and stops at the unit:
// "VmRSS:  2048 kB" gives 2048. Without such a line the result is -1.
long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    return -1;
}

// Opening after the program has been idle for a while, as when a user opens a file some time after the
// last: the memory the last open freed has gone back to the system by then.
double coldOpenSeconds(const std::string& path) {
    return best(
        [&] {
            sleep(5);
            return openSeconds(path, 1);
        },
        3);
}

// The growth of the resident set during a load, measured in a child that starts from this process's pages:
// the peak of the whole resident set (file pages mapped in place among it), or the anonymous memory held
// once the file is loaded (what is not a file's pages).
double loadGrowthMiB(const std::string& path, bool anonymous) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        long before = statusKiB(anonymous ? "RssAnon:" : "VmRSS:");
        auto buffer = load(path);
        double growth = static_cast<double>(statusKiB(anonymous ? "RssAnon:" : "VmHWM:") - before) / 1024;
        ssize_t written = write(pipeEnds[1], &growth, sizeof growth);
        _exit(written == sizeof growth ? 0 : 1);
    }
    close(pipeEnds[1]);
    double growth = -1;
    if (read(pipeEnds[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return growth;
}

} // namespace

int main() {
    const BenchDataFolder folder;
    const std::string& dir = folder.path();
    if (dir.empty()) return 1;
    platform::user::setMessageBoxResponder([](HWND, LPCSTR text, LPCSTR caption, UINT) {
        std::fprintf(stderr, "bench_file_buffer: box [%s] %s\n", caption, text);
        return 1;
    });

    const std::string lines = dir + "/lines-1GiB.txt";
    const std::string longLines = dir + "/lines-of-1MiB.txt";
    const std::string noNewline = dir + "/no-newline-1GiB.txt";
    const std::string longLine = dir + "/line-of-10MiB.txt";
    writeRepeated(lines, textLines(), gib);
    writeRepeated(longLines, std::string(mib - 1, 'm') + '\n', gib);
    writeRepeated(noNewline, "no newline in here at all, ", gib);
    writeRepeated(longLine, std::string(10 * mib, 'x') + "\n", 10 * mib + 1);

    std::printf("# file buffer: name ours_s reference_s (memory in MiB)\n");
    double wcText = wcLines(lines);
    report("filebuffer_load_1GiB_lines_vs_wc-l", loadSeconds(lines), wcText);
    {
        auto buffer = load(lines);
        report("filebuffer_goToLine_last_vs_wc-l", best([&] {
                   buffer->toStart();
                   return seconds([&] { buffer->goToLine(buffer->lineCount); });
               }),
               wcText);
        report("filebuffer_toEnd_60_back_vs_wc-l", best([&] {
                   buffer->toStart();
                   return seconds([&] {
                       buffer->toEnd();
                       for (int i = 0; i < 60; ++i)
                           buffer->readLine(80, 0, FileBuffer::backwards);
                   });
               }),
               wcText);
    }
    {
        auto buffer = load(longLine);
        const char* beyond = buffer->dataStart + 80;
        size_t rest = static_cast<size_t>(buffer->dataSize - 80);
        double ours = best(
            [&] {
                buffer->toStart();
                return seconds([&] { buffer->readLine(80, 0, FileBuffer::forwards); });
            },
            50);
        volatile const void* found = nullptr;
        double reference =
            best([&] { return seconds([&] { found = std::memchr(beyond, '\n', rest); }); }, 50);
        report("filebuffer_readLine_10MiB_vs_memchr", ours, reference);
    }
    report("filebuffer_open_1GiB_of_1MiB_lines_vs_wc-l", openSeconds(longLines), wcLines(longLines));
    report("filebuffer_open_1GiB_no_newline_vs_wc-l", openSeconds(noNewline), wcLines(noNewline));
    report("filebuffer_open_1GiB_lines_primed_vs_wc-l", openSeconds(lines), wcText);
    report("filebuffer_open_1GiB_lines_cold_vs_wc-l", coldOpenSeconds(lines), wcText);
    report("filebuffer_load_peak_MiB_vs_file_size", loadGrowthMiB(lines, false),
           static_cast<double>(gib / mib));
    report("filebuffer_load_anonymous_MiB_vs_16MiB", loadGrowthMiB(lines, true), 16);
    {
        // Following a growing file: a mebibyte appended to the gibibyte loaded is read and counted alone.
        const std::string appended = textLines();
        const std::string small = dir + "/lines-1MiB.txt";
        writeRepeated(small, appended, appended.size());
        auto buffer = load(lines);
        double ours = best([&] {
            std::ofstream(lines, std::ios::binary | std::ios::app) << appended;
            return seconds([&] {
                if (buffer->readAppended() != FileBuffer::Growth::Grown) std::exit(1);
            });
        });
        report("filebuffer_follow_1MiB_appended_to_1GiB_vs_wc-l_1MiB", ours, wcLines(small));
    }

    return 0;
}
