#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/integration/DumpPanes.h"
#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

namespace fs = std::filesystem;

// A copy of the program in a folder of its own, so that the settings file beside it is the test's, and a
// system directory without a tessaral.ini.
class ViewerSettingsFile : public ViewerRun {
protected:
    void SetUp() override {
        ViewerRun::SetUp();
        programFolder = fs::path(folder) / "program";
        fs::create_directories(programFolder);
        fs::copy_file(TESSARAL_PROGRAM, programFolder / "tessaral");
        program = (programFolder / "tessaral").string();
        fs::remove(systemFile());
    }

    void TearDown() override { fs::permissions(programFolder, fs::perms::owner_all); }

    fs::path systemFile() const { return fs::path(folder) / "tessaral.ini"; }
    fs::path besideProgram() const { return programFolder / "tessaral.ini"; }

    fs::path programFolder;
};

// How many times a file of the name was put in place in the folder while the run went on.
class Replacements {
public:
    Replacements(const fs::path& folder, std::string name) : name_(std::move(name)) {
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ >= 0) inotify_add_watch(watch_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~Replacements() {
        if (watch_ >= 0) close(watch_);
    }
    // The count since the last call, or -1 when the folder cannot be watched.
    int count() {
        if (watch_ < 0) return -1;
        int replaced = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t got; (got = read(watch_, events, sizeof events)) > 0;)
            for (char* at = events; at < events + got;) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                replaced += (event->mask & IN_MOVED_TO) && event->len && name_ == event->name;
                at += sizeof(inotify_event) + event->len;
            }
        return replaced;
    }

private:
    std::string name_;
    int watch_ = -1;
};

// Settings that would put the frame out of sight: it comes up at a usable size, partly on the 1024 by 768
// screen, and the Configuration dialog shows the show offset in its range; OK saves what was shown.
TEST_F(ViewerSettingsFile, ImpossibleGeometryAndShowOffsetComeUpUsableAndAreSavedSo) {
    writeSettings("[Window]\nTopLeftx=5000\nTopLefty=-99999999999\nWidth=0\nHeight=-300\n"
                  "[Find]\nShowOffset=-5\n");
    RunResult result = run("dump\nmenu Options > Configuration\ndump\nkey Enter\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    std::optional<DumpRect> frame = rectOf(frameLine(dumps[0]));
    ASSERT_TRUE(frame) << dumps[0];
    EXPECT_GE(frame->width(), 200);
    EXPECT_GE(frame->height(), 150);
    EXPECT_LT(frame->left, 1024);
    EXPECT_GT(frame->right, 0);
    EXPECT_GE(frame->top, 0);
    EXPECT_LT(frame->top, 768);
    EXPECT_TRUE(contains(dumps[1], "child edit 100 \"0\" ")) << dumps[1];
    const std::string settings = readFile("tessaral.ini");
    EXPECT_TRUE(contains(settings, "\nTopLeftx=" + std::to_string(frame->left) + "\n")) << settings;
    EXPECT_TRUE(contains(settings, "\nWidth=" + std::to_string(frame->width()) + "\n")) << settings;
    EXPECT_TRUE(contains(settings, "\nHeight=" + std::to_string(frame->height()) + "\n")) << settings;
    EXPECT_TRUE(contains(settings, "\nShowOffset=0\n")) << settings;
}

// A settings file far larger than any the viewer writes is neither read nor written, and the viewer says
// so once.
TEST_F(ViewerSettingsFile, ASettingsFileTooLargeToReadIsReportedOnce) {
    writeSettings("[Window]\nWidth=640\n");
    fs::resize_file(systemFile(), (uint64_t{16} << 20) + 1);
    RunResult result = run("dump\nkey Enter\nmenu Options > Configuration\nkey Enter\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> dumps = result.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    std::vector<std::string> boxes = linesStartingWith(dumps[0], "box ");
    ASSERT_EQ(boxes.size(), 1u) << dumps[0];
    EXPECT_TRUE(boxes[0].starts_with("box \"Settings file too large\" \"The settings file ")) << boxes[0];
    EXPECT_TRUE(contains(boxes[0], "larger than 16 MB")) << boxes[0];
    EXPECT_TRUE(linesStartingWith(dumps[1], "box ").empty()) << "once: " << dumps[1];
    EXPECT_EQ(fs::file_size(systemFile()), (uint64_t{16} << 20) + 1);
}

// Placing the frame writes the settings key by key, at start-up several times over (and four times the
// maximised state when the frame starts maximised): the file is replaced once for all of them.
TEST_F(ViewerSettingsFile, StartingWritesTheFileOnceAtMost) {
    Replacements beside(programFolder, "tessaral.ini");
    RunResult first = run("dump\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_EQ(beside.count(), 1) << "a first run";

    writeSettings("[Window]\nTopLeftx=10\nTopLefty=20\nWidth=600\nHeight=400\nMaximised=1\n");
    Replacements system(folder, "tessaral.ini");
    RunResult maximised = run("dump\n");
    ASSERT_EQ(maximised.exitCode, 0) << maximised.errors;
    EXPECT_LE(system.count(), 1) << "a maximised start";
    EXPECT_TRUE(contains(readFile("tessaral.ini"), "\nMaximised=1\n")) << readFile("tessaral.ini");
}

TEST_F(ViewerSettingsFile, TheFirstRunOpensAtTheDefaultsAndCreatesTheFileBesideTheProgram) {
    RunResult result = run("dump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(rectOf(frameLine(result.dumps().at(0))), (DumpRect{0, 0, 500, 300})) << result.output;
    EXPECT_FALSE(fs::exists(systemFile()));
    ASSERT_TRUE(fs::is_regular_file(besideProgram()));
    const std::string settings = readFile("program/tessaral.ini");
    EXPECT_TRUE(settings.starts_with("[Window]\nTopLeftx=0\nTopLefty=0\nWidth=500\nHeight=300\n"))
        << settings;
    EXPECT_TRUE(contains(settings, "\n[Editor]\nName=Notepad\n")) << settings;
}

// An installed program's folder takes no file: the settings go to the system directory instead.
TEST_F(ViewerSettingsFile, AProgramFolderThatTakesNoFileLeavesTheSettingsInTheSystemDirectory) {
    fs::permissions(programFolder, fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser writes into a read-only folder: a folder in the file's place refuses it all the same.
    if (access(programFolder.c_str(), W_OK) == 0) {
        fs::permissions(programFolder, fs::perms::owner_all);
        fs::create_directory(besideProgram());
    }
    RunResult result = run("dump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_FALSE(fs::is_regular_file(besideProgram()));
    const std::string settings = readFile("tessaral.ini");
    EXPECT_TRUE(settings.starts_with("[Window]\nTopLeftx=0\nTopLefty=0\nWidth=500\nHeight=300\n"))
        << settings;

    // From then on the system directory's file is the one read.
    writeSettings("[Window]\nWidth=640\n");
    RunResult next = run("dump\n");
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_EQ(rectOf(frameLine(next.dumps().at(0))), (DumpRect{0, 0, 640, 300})) << next.output;
}

TEST_F(ViewerSettingsFile, ASystemDirectoryFileIsReadAndWrittenInsteadOfOneBesideTheProgram) {
    std::ofstream(besideProgram()) << "[Window]\nWidth=700\n";
    writeSettings("[Window]\nWidth=640\n");
    RunResult result = run("dump\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(rectOf(frameLine(result.dumps().at(0))), (DumpRect{0, 0, 640, 300})) << result.output;
    EXPECT_EQ(readFile("program/tessaral.ini"), "[Window]\nWidth=700\n");
    const std::string settings = readFile("tessaral.ini");
    EXPECT_TRUE(settings.starts_with("[Window]\nWidth=640\n")) << settings;
    EXPECT_TRUE(contains(settings, "\nHeight=300\n")) << settings;
}

// The search options and the last pattern come from the file, work before any Find and are there again
// after the run.
TEST_F(ViewerSettingsFile, SearchOptionsAndTheLastSearchLastFromRunToRun) {
    std::string lines;
    for (int i = 1; i <= 40; ++i)
        lines += i == 20 ? "ROW MARK\n" : i == 30 ? "row mark\n" : "row " + std::to_string(i) + "\n";
    writeFile("rows.txt", lines);
    const std::string find = "[Find]\nShowOffset=3\nMatchCase=1\nUseRegExp=1\nLastSearch=r.w mark\n";
    writeSettings(find);
    // A regular expression, compared with case: only line 30 matches.
    RunResult result = run("key F3\ndump\n", {"rows.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(firstPaneText(result.dumps().at(0), "rows.txt").text.starts_with("row 27 ")) << result.output;
    EXPECT_FALSE(contains(result.dumps().at(0), "box ")) << result.output;
    EXPECT_TRUE(contains(readFile("tessaral.ini"), find)) << readFile("tessaral.ini");
}

} // namespace
} // namespace integration
