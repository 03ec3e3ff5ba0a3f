// cmake --install into a temporary prefix: the program with its help file beside it, the manual page that
// documents every option of --help, the desktop entry, and the icon theme's files in their sizes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TextFiles.h"

namespace fs = std::filesystem;
using test_support::readFile;

namespace {

// Single quotes keep the shell from splitting a path at blanks or expanding it; the path itself
// must hold no single quote, as none is escaped.
std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Standard output of a command, with its exit status.
std::string output(const std::string& command, int& status) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    // The status stays as the caller set it here, so callers start with -1 and their check for 0
    // fails when no pipe opens.
    if (!pipe) return text;
    char chunk[4096];
    // Reading goes on until fread returns 0; closing the pipe earlier could end a command that is
    // still writing.
    while (size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        text.append(chunk, n);
    // pclose gives a wait status rather than the plain exit code, so callers only compare it with
    // 0, which means a normal exit with code 0.
    status = pclose(pipe);
    return text;
}

// The tests share one installation, made once before the first of them, so a test must leave the
// installed files as it found them.
class Installation : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<test_support::TempFolder>("tessaral-install");
        prefix = folder->path();
        std::string command = std::string("'") + TESSARAL_CMAKE + "' --install '" + TESSARAL_BUILD_DIR +
                              "' --prefix " + quoted(prefix) + " >/dev/null";
        // Only standard output is discarded; the installer's error messages still reach the test
        // log.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static void TearDownTestSuite() { folder.reset(); }

    static inline std::unique_ptr<test_support::TempFolder> folder;
    static inline fs::path prefix;
};

TEST_F(Installation, ProgramWithItsHelpFileBesideIt) {
    fs::path program = prefix / "bin/tessaral";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
    fs::path help = prefix / "bin/tessaral.hlp";
    ASSERT_TRUE(fs::is_regular_file(help));
    EXPECT_GT(fs::file_size(help), 0u);

    int status = -1;
    // The whole output is compared, so an extra line or a missing line end fails too.
    EXPECT_EQ(output(quoted(program) + " --version", status), "tessaral " TESSARAL_VERSION "\n");
    EXPECT_EQ(status, 0);
}

// The names of the long options ("--name") a usage text mentions.
std::vector<std::string> optionsOf(const std::string& usage) {
    std::vector<std::string> names;
    // The search resumes behind the two dashes, also after a continue. An option mentioned twice
    // is listed twice.
    for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        size_t end = at + 2;
        if (end >= usage.size() || usage[end] < 'a' || usage[end] > 'z') continue;
        // Inner hyphens belong to the name, while a blank, "=" or a bracket ends it: in "--help "
        // at 0, end runs from 2 to 6 and the name is the 4 characters "help".
        while (end < usage.size() && ((usage[end] >= 'a' && usage[end] <= 'z') || usage[end] == '-'))
            ++end;
        names.push_back(usage.substr(at + 2, end - at - 2));
    }
    return names;
}

// Whether the page has the heading, followed by a blank, a line end or the end of the page.
bool hasEntry(const std::string& page, const std::string& heading) {
    // A match that runs on into a longer name does not count, and the search continues behind it:
    // "help" is not documented by an entry for "help-all".
    for (size_t at = page.find(heading); at != std::string::npos; at = page.find(heading, at + 1)) {
        size_t after = at + heading.size();
        if (after == page.size() || page[after] == ' ' || page[after] == '\n') return true;
    }
    return false;
}

TEST_F(Installation, ManualPageDocumentsEveryOptionOfHelp) {
    std::string page = readFile(prefix / "share/man/man1/tessaral.1");
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find(".TH TESSARAL 1 \"\" \"tessaral " TESSARAL_VERSION "\""), std::string::npos);

    int status = -1;
    std::string usage = output(quoted(prefix / "bin/tessaral") + " --help", status);
    EXPECT_EQ(status, 0);
    int options = 0;
    for (const std::string& name : optionsOf(usage)) {
        ++options;
        // Each option is an entry of its own: ".TP", then its name in bold (".B" or ".BI" with an argument).
        EXPECT_TRUE(hasEntry(page, ".TP\n.B \\-\\-" + name) || hasEntry(page, ".TP\n.BI \\-\\-" + name))
            << "--" << name << " has no entry in the manual page";
    }
    // Without this minimum, a usage text with no options would pass the loop unchecked. Mentions
    // are counted, not distinct names.
    EXPECT_GE(options, 2) << usage;
}

TEST_F(Installation, DesktopEntryOffersTheViewerForTextFiles) {
    fs::path entry = prefix / "share/applications/tessaral.desktop";
    std::string text = readFile(entry);
    // The line ends around each text tie it to a whole line; the group heading has none before it,
    // so it may open the file.
    for (const char* line :
         {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Orvane Rova Varuer\n", "\nExec=tessaral %F\n",
          "\nIcon=tessaral\n", "\nCategories=Utility;TextTools;Viewer;\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find("\nComment="), std::string::npos);
    EXPECT_NE(text.find("\nMimeType=text/plain;"), std::string::npos);

    // The checks above have already run, and a failure among them still counts when the rest is
    // skipped.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    int status = -1;
    std::string report = output("desktop-file-validate " + quoted(entry) + " 2>&1", status);
    EXPECT_EQ(status, 0) << report;
}

TEST_F(Installation, IconsInTheThemeSizes) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        std::string png = readFile(prefix / "share/icons/hicolor" / folder / "apps/tessaral.png");
        // The reads below reach byte 23, so a missing or cut-off file must stop the test here.
        ASSERT_GE(png.size(), 26u) << folder;
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << folder;
        EXPECT_EQ(png.substr(12, 4), "IHDR") << folder;
        // Reads four bytes, highest first: 0, 0, 1, 0 give 256. The casts to uint8_t keep a byte
        // above 127 from becoming negative where char is signed and spoiling the higher bits.
        auto word = [&](size_t at) {
            return static_cast<unsigned>(
                static_cast<uint8_t>(png[at]) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
                static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]));
        };
        // The header's data starts at byte 16 with the width, followed by the height at byte 20.
        EXPECT_EQ(word(16), static_cast<unsigned>(size)) << folder;
        EXPECT_EQ(word(20), static_cast<unsigned>(size)) << folder;
    }
    std::string svg = readFile(prefix / "share/icons/hicolor/scalable/apps/tessaral.svg");
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(svg.find("<rect"), std::string::npos);
}

} // namespace
