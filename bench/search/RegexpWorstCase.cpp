// The engine on the texts that make a backtracking matcher slow or hungry: nested repeats that fail at every
// start of a long run, and a loop that keeps a few decisions open for every character of a long match.
// Prints one line per figure for bench/run.sh:
//   name ours target
// a time in seconds (the best of a few runs) or a peak of resident memory in bytes, against the target.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/api/user.h"
#include "platform/user/message_box_responder.h"
#include "search/Regexp.h"

namespace {

constexpr int runs = 3;

struct Outcome {
    int matched;
    ptrdiff_t end;
};

Outcome matchOnce(const char* pattern, const std::string& text) {
    Regexp* regexp = compileRegexp(pattern);
    if (!regexp) return {-1, 0};
    int matched = matchRegexp(regexp, text.c_str(), true);
    ptrdiff_t end = matched ? regexp->groupEnd[0] - text.c_str() : 0;
    releaseRegexp(regexp);
    return {matched, end};
}

bool timeMatch(const char* name, const char* pattern, const std::string& text, Outcome expected,
               double targetSeconds) {
    double best = 1e300;
    Outcome outcome{};
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        outcome = matchOnce(pattern, text);
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    std::printf("%s %.6f %.6f\n", name, best, targetSeconds);
    std::fflush(stdout);
    if (outcome.matched != expected.matched || outcome.end != expected.end) {
        std::fprintf(stderr, "%s: matched %d ending at %td\n", name, outcome.matched, outcome.end);
        return false;
    }
    return true;
}

// A field of /proc/self/status, in bytes.
long statusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0 && line[length] == ':')
            return std::stol(line.substr(length + 1)) * 1024;
    return -1;
}

// The peak resident memory that one match adds, measured in a child process whose high-water mark starts
// at what it holds before the match.
long peakBytes(const char* pattern, const std::string& text) {
    pid_t child = fork();
    if (child == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";
        long before = statusBytes("VmRSS");
        bool matched = matchOnce(pattern, text).matched == 1;
        long peak = statusBytes("VmHWM");
        long added = matched && before >= 0 && peak >= 0 ? peak - before : -1;
        if (write(STDOUT_FILENO, &added, sizeof added) != sizeof added) _exit(1);
        _exit(0);
    }
    return child;
}

long childPeak(const char* pattern, const std::string& text) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    dup2(pipeEnds[1], STDOUT_FILENO);
    pid_t child = peakBytes(pattern, text);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(pipeEnds[1]);
    long added = -1;
    if (read(pipeEnds[0], &added, sizeof added) != sizeof added) added = -1;
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return added;
}

} // namespace

int main() {
    platform::user::setMessageBoxResponder([](HWND, LPCSTR text, LPCSTR, UINT) {
        std::fprintf(stderr, "regexp error: %s\n", text);
        return IDOK;
    });
    std::printf("# worst cases of the engine: name ours target (seconds, or bytes for _peak_)\n");
    // Each text holds the literal that every match needs behind every start, so that no hint rejects it.
    std::string as(1000000 - 2, 'a');
    bool exact = timeMatch("regexp_nested_plus_1e6_vs_target", "(a+)+b", as + "cb", {0, 0}, 0.05);
    exact &= timeMatch("regexp_any_star_dollar_1e6_vs_target", "(.+)*x$", as + "xa", {0, 0}, 0.05);

    std::string alternating;
    while (alternating.size() < (size_t{1} << 20) - 1)
        alternating += alternating.size() % 2 ? 'b' : 'a';
    alternating += 'c';
    long peak = childPeak("(a|b)*c", alternating);
    if (peak < 0) {
        std::fprintf(stderr, "regexp_alternation_star_1mib_peak: not measured\n");
        return 1;
    }
    std::printf("regexp_alternation_star_1mib_peak_bytes_vs_target %ld %ld\n", peak, 32L << 20);
    return exact ? 0 : 1;
}
