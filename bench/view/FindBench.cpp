// Find in a document and the text pane's repaints on a generated 1 GiB file of about 100-byte lines, page
// cache warm. Prints one line per figure for bench/run.sh:
//     name ours reference
// times in seconds, the best of a few runs. The finds are compared with rg and grep counting the same absent
// pattern in the same file, the regular expressions also on 256 MiB of log lines that hold the literals they
// need (a frequent "ab" among them), so that the pre-scan for a literal cannot pass over them; the repaints
// with drawing the same page at the start of a small file (what the bytes of the lines drawn cost) or, for a
// move by lines, with scanning the same bytes for newlines.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/core/Application.h"
#include "framework/core/DisplayContext.h"
#include "framework/core/Font.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MenuWindow.h"
#include "framework/core/ScrollState.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/host/headless/headless.h"
#include "search/FindInDocument.h"
#include "search/SearchFlags.h"
#include "view/DataScan.h"
#include "view/TextPane.h"

extern char** environ;

namespace {

constexpr uint64_t gib = uint64_t{1} << 30;
constexpr int runs = 3;

double seconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best time of work, each run after an untimed setup.
double best(
    const std::function<void()>& work, const std::function<void()>& setup = [] {}) {
    double fastest = 1e300;
    for (int i = 0; i < runs; ++i) {
        setup();
        fastest = std::min(fastest, seconds(work));
    }
    return fastest;
}

// Lines of 60 to 140 bytes of words, numbers and tabs, repeated up to the size.
void writeText(const std::string& path, uint64_t size) {
    static const char* words[] = {"document", "pane", "row",    "and", "to",
                                  "1997",     "a7",   "column", "\t",  "Search"};
    std::mt19937 random(7);
    std::string block;
    while (block.size() < (uint64_t{4} << 20)) {
        size_t length = 60 + random() % 81;
        std::string line;
        while (line.size() < length)
            line += std::string(words[random() % 10]) + ' ';
        line.resize(length);
        block += line + '\n';
    }
    std::ofstream out(path, std::ios::binary);
    for (uint64_t written = 0; written < size; written += block.size())
        out.write(block.data(),
                  static_cast<std::streamsize>(std::min<uint64_t>(block.size(), size - written)));
}

// Log lines of about 100 bytes in which "ab" stands four times, "took", "ms" and "status=" once, and one line
// in ten thousand says "ERROR": the literals the regular expressions below need, none of which matches.
void writeLog(const std::string& path, uint64_t size) {
    static const char* methods[] = {"GET", "PUT", "POST"};
    static const char* statuses[] = {"200", "204", "404"};
    std::mt19937 random(11);
    std::string block;
    char line[256];
    for (int n = 0; block.size() < (uint64_t{4} << 20); ++n) {
        int length = std::snprintf(
            line, sizeof line,
            "2027-01-03 %02u:%02u:%02u.%03u node-%u ab-cache[%u]: %s /ab/items/ab%ux?user=ab%u took %u ms%s "
            "status=%s\n",
            unsigned(random() % 24), unsigned(random() % 60), unsigned(random() % 60),
            unsigned(random() % 1000), unsigned(random() % 32), unsigned(random() % 90000),
            methods[random() % 3], unsigned(random() % 100000), unsigned(random() % 1000),
            unsigned(random() % 900), n % 10000 == 0 ? " ERROR x" : "", statuses[random() % 3]);
        block.append(line, static_cast<size_t>(length));
    }
    std::ofstream out(path, std::ios::binary);
    for (uint64_t written = 0; written < size; written += block.size())
        out.write(block.data(),
                  static_cast<std::streamsize>(std::min<uint64_t>(block.size(), size - written)));
}

// The best time of the tool run on its arguments, its output thrown away; a negative time when it is missing.
double toolSeconds(std::vector<const char*> argv) {
    argv.push_back(nullptr);
    bool missing = false;
    double time = best([&] {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t child;
        if (posix_spawnp(&child, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), environ) == 0)
            waitpid(child, nullptr, 0);
        else
            missing = true;
        posix_spawn_file_actions_destroy(&actions);
    });
    return missing ? -1 : time;
}

void report(const char* name, double ours, double reference) {
    if (reference < 0) {
        std::printf("# %s: the reference tool is missing\n", name);
        return;
    }
    std::printf("%s %.6g %.6g\n", name, ours, reference);
}

// A frame on the headless screen with a pane of columns by 50 cells of the fixed-pitch font on the file.
class Viewer {
public:
    explicit Viewer(const std::string& path, int columns = 100) {
        frame = new MenuWindow(new LayoutBox(0, 0, 1000, 900), WS_OVERLAPPEDWINDOW, "Frame", 0);
        frame->create();
        frame->show(SW_SHOW);
        pane = new TextPane(frame, new LayoutBox(0, 0, 100, 100), path.c_str(), true, true);
        if (!pane->fileBuffer.isLoaded()) {
            std::fprintf(stderr, "bench_find: %s did not load\n", path.c_str());
            std::exit(1);
        }
        delete pane->dc->replaceFont(new Font(static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT))));
        pane->show(SW_SHOW);
        pane->dc->begin();
        SIZE cell = pane->dc->textExtent("W", 1);
        pane->dc->end();
        MoveWindow(pane->handle, 0, 0, columns * cell.cx + 20, 50 * cell.cy + 20, TRUE);
        UpdateWindow(pane->handle);
    }
    ~Viewer() { delete frame; }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    // A new search from the first page down to the end of the file.
    double find(const char* pattern, int flags) {
        return best([&] {
            pane->goToStart();
            if (findInDocument(*pane, pattern, flags, 0)) {
                std::fprintf(stderr, "bench_find: \"%s\" was found\n", pattern);
                std::exit(1);
            }
        });
    }

    MenuWindow* frame;
    TextPane* pane;
};

} // namespace

int main() {
    const char* given = std::getenv("TESSARAL_BENCH_DATA");
    std::string dir = given ? given : std::filesystem::temp_directory_path() / "tessaral-bench-find";
    std::filesystem::create_directories(dir);
    std::string big = dir + "/big.txt";
    std::string small = dir + "/small.txt";
    writeText(big, gib);
    writeText(small, uint64_t{1} << 20);
    std::string log = dir + "/log.txt";
    writeLog(log, uint64_t{256} << 20);
    std::string nested = dir + "/nested.txt";
    {
        std::ofstream out(nested, std::ios::binary);
        std::string line = "b" + std::string(1000, 'a') + "\n";
        for (int i = 0; i < 11000; ++i)
            out << line;
    }

    platform::host::installDriver(std::make_unique<platform::host::HeadlessDriver>());
    application = new Application(0, 0, "", SW_SHOWNORMAL);
    {
        Viewer viewer(big);
        const char* absent = "Windowz";
        report("find_plain_match_case_vs_rg_F", viewer.find(absent, searchMatchCase),
               toolSeconds({"rg", "-c", "-F", absent, big.c_str()}));
        report("find_plain_match_case_vs_grep_F", viewer.find(absent, searchMatchCase),
               toolSeconds({"grep", "-c", "-F", absent, big.c_str()}));
        report("find_plain_any_case_vs_rg_F_i", viewer.find(absent, 0),
               toolSeconds({"rg", "-c", "-F", "-i", absent, big.c_str()}));
        const char* expression = "ab[0-9]+c";
        report("find_regexp_vs_rg", viewer.find(expression, searchRegularExpression),
               toolSeconds({"rg", "-c", expression, big.c_str()}));
        report("find_regexp_vs_grep_E", viewer.find(expression, searchRegularExpression),
               toolSeconds({"grep", "-c", "-E", expression, big.c_str()}));

        Viewer logViewer(log);
        const char* frequent = "ab[0-9]+c";
        report("find_regexp_frequent_ab_vs_grep_E", logViewer.find(frequent, searchRegularExpression),
               toolSeconds({"grep", "-c", "-E", frequent, log.c_str()}));
        report("find_regexp_frequent_ab_vs_rg", logViewer.find(frequent, searchRegularExpression),
               toolSeconds({"rg", "-c", frequent, log.c_str()}));
        // One shape of pattern a row, each against grep -E on the same lines.
        struct Shape {
            const char* name;
            const char* pattern;
        } shapes[] = {
            {"find_regexp_literal_led_vs_grep_E", "took [0-9]+ sec"},
            {"find_regexp_class_led_vs_grep_E", "[0-9]+ms"},
            {"find_regexp_alternation_vs_grep_E", "status=(500|503)"},
            {"find_regexp_dollar_anchored_vs_grep_E", "took [0-9]+ ms$"},
            {"find_regexp_dot_star_heavy_vs_grep_E", "ab.*ab.*ab.*zz"},
            {"find_regexp_rare_literal_vs_grep_E", "ERROR [0-9]+"},
            {"find_regexp_frequent_literal_vs_grep_E", "user=ab[0-9]+q"},
        };
        for (const Shape& shape : shapes)
            report(shape.name, logViewer.find(shape.pattern, searchRegularExpression),
                   toolSeconds({"grep", "-c", "-E", shape.pattern, log.c_str()}));

        // Nested repeats that no hint rejects, on lines they fail on at every start, in a pane that shows
        // them whole; against a pattern of the same literal that fails at once.
        Viewer nestedViewer(nested, 1046);
        report("find_regexp_nested_plus_vs_ba_plus_d", nestedViewer.find("(a+)+b", searchRegularExpression),
               nestedViewer.find("ba+d", searchRegularExpression));

        TextPane& pane = *viewer.pane;
        Viewer reference(small);
        TextPane& first = *reference.pane;
        double firstPage = best([&] { first.redrawPage(); });
        auto toStart = [&] { pane.goToStart(); };
        auto toEnd = [&] { pane.goToEnd(); };
        report("repaint_ctrl_end_vs_first_page", best(toEnd, toStart), firstPage);
        report("repaint_ctrl_home_vs_first_page", best(toStart, toEnd), firstPage);
        report("repaint_page_down_vs_first_page", best([&] { pane.pageDown(); }, toStart), firstPage);
        // The thumb released in the middle moves the page by half the file's lines: a newline scan of those
        // bytes and one page.
        int16_t middle = static_cast<int16_t>(pane.verticalScroll->maximum / 2);
        const char* data = pane.fileBuffer.dataStart;
        const char* half = data + pane.fileBuffer.dataSize / 2;
        volatile uint64_t newlines = 0;
        double scan = best([&] { newlines = countNewlines(data, half); });
        auto thumb = [&] { SendMessage(pane.handle, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(middle, 0)); };
        report("repaint_thumb_middle_vs_scan_and_page", best(thumb, toStart), scan + firstPage);
    }
    delete application;
    platform::host::removeDriver();
    if (!given) std::filesystem::remove_all(dir);
    return 0;
}
