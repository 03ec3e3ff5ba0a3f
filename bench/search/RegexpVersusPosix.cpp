// Times the engine against the C library's POSIX `regexec` (REG_EXTENDED | REG_NOSUB) on the same generated
// lines, one pattern per hint case, and prints one line per pattern:
//   name ours_seconds posix_seconds speedup
// where speedup is posix time over ours (above 1: ours is faster). Each time is the best of a few runs.
#include <regex.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/user/message_box_responder.h"
#include "search/Regexp.h"

namespace {

constexpr int lineCount = 1000000;
constexpr int lineLength = 100;
constexpr int runs = 3;

// Lines of lower-case letters, digits and blanks; every fiftieth line carries a planted match of each
// pattern.
std::vector<std::string> generateLines() {
    std::mt19937 random(12345);
    const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789     ";
    std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 2);
    std::uniform_int_distribution<int> column(0, lineLength - 12);
    std::vector<std::string> lines(lineCount);
    for (int i = 0; i < lineCount; ++i) {
        std::string& line = lines[i];
        line.resize(lineLength);
        for (char& c : line)
            c = alphabet[pick(random)];
        if (i % 50 == 0) {
            static const char* planted[] = {"ab123c", "abccyy", "7match9"};
            const char* text = planted[(i / 50) % 3];
            line.replace(size_t(column(random)), std::strlen(text), text);
        }
    }
    return lines;
}

double bestSeconds(const std::function<long()>& run, long& matches) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        matches = run();
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

bool compare(const char* name, const char* pattern, const std::vector<std::string>& lines) {
    Regexp* ours = compileRegexp(pattern);
    regex_t posix;
    if (!ours || regcomp(&posix, pattern, REG_EXTENDED | REG_NOSUB) != 0) {
        std::fprintf(stderr, "%s: pattern %s does not compile\n", name, pattern);
        return false;
    }
    long oursMatches = 0;
    long posixMatches = 0;
    double oursSeconds = bestSeconds(
        [&] {
            long count = 0;
            for (const auto& line : lines)
                count += matchRegexp(ours, line.c_str(), true);
            return count;
        },
        oursMatches);
    double posixSeconds = bestSeconds(
        [&] {
            long count = 0;
            for (const auto& line : lines)
                count += regexec(&posix, line.c_str(), 0, nullptr, 0) == 0;
            return count;
        },
        posixMatches);
    std::printf("%s %.4f %.4f %.2f\n", name, oursSeconds, posixSeconds, posixSeconds / oursSeconds);
    std::fflush(stdout);
    releaseRegexp(ours);
    regfree(&posix);
    if (oursMatches != posixMatches) {
        std::fprintf(stderr, "%s: %ld lines matched, regexec %ld\n", name, oursMatches, posixMatches);
        return false;
    }
    return true;
}

} // namespace

int main() {
    // An error box would only be printed; the patterns below compile.
    platform::user::setMessageBoxResponder([](HWND, LPCSTR text, LPCSTR, UINT) {
        std::fprintf(stderr, "regexp error: %s\n", text);
        return IDOK;
    });
    std::vector<std::string> lines = generateLines();
    std::printf("# regexp over %d lines of %d characters: name ours_s regexec_s speedup\n", lineCount,
                lineLength);
    bool agreed = compare("regexp_first_char", "ab[0-9]+c", lines);
    agreed &= compare("regexp_must_text", "x*abc*yy", lines);
    agreed &= compare("regexp_no_hint", "[0-9][a-z]+[0-9]", lines);
    return agreed ? 0 : 1;
}
