// The Open dialog on the headless host, in a temporary directory tree: listing with the filter and
// patterns, hidden files, going through directories, choosing by typing and by double click, the default
// extension, cancelling, and a path too long for the caller's buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/api/commdlg.h"
#include "tests/platform/host/headless_host.h"
#include "tests/support/TempFolder.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

class OpenFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file :
             {"notes.txt", "readme", "Data.LOG", ".hidden", "sub/inner.txt", "sub/deep/x.c"}) {
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << "x";
        }
        fs::create_directories(root / ".secret");
        previous = fs::current_path();
        fs::current_path(root);
        request.lStructSize = sizeof(OPENFILENAME);
        request.lpstrFilter = kFilter;
        request.nFilterIndex = 1;
        request.lpstrFile = path;
        request.nMaxFile = sizeof path;
        request.lpstrTitle = "Open a file";
        request.Flags = OFN_HIDEREADONLY;
        request.lpstrDefExt = "txt";
    }
    void TearDown() override { fs::current_path(previous); }

    // Runs the dialog with the script lines as the user's input and gives its result.
    BOOL open(const std::string& script) {
        host.feed(script);
        BOOL result = GetOpenFileName(&request);
        // The last key's release reaches the program after the dialog has gone; then the script ends.
        host.run();
        return result;
    }

    // The texts the last dump showed, in order.
    std::string shown() const { return host.dumps().empty() ? "" : host.dumps().back(); }

    static constexpr char kFilter[] = "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0Logs\0*.log;*.LOG\0";
    HeadlessHost host;
    test_support::TempFolder temp{"open-dialog"};
    fs::path root = temp.path(), previous;
    char path[256] = "";
    OPENFILENAME request{};
};

bool lists(const std::string& dump, const std::string& text) {
    return dump.find("\"" + text + "\"") != std::string::npos;
}

TEST_F(OpenFileDialogTest, TypingANameGivesTheFullPathAndDefaultExtension) {
    EXPECT_TRUE(open("type notes\nkey Enter\n"));
    EXPECT_EQ(std::string(path), (root / "notes.txt").string());
    EXPECT_EQ(std::string(path + request.nFileOffset), "notes.txt");
    EXPECT_EQ(std::string(path + request.nFileExtension), "txt");
    EXPECT_FALSE(request.Flags & OFN_EXTENSIONDIFFERENT);
    EXPECT_EQ(CommDlgExtendedError(), 0u);

    // A name that exists without an extension is taken as it stands.
    EXPECT_TRUE(open("type readme\nkey Enter\n"));
    EXPECT_EQ(std::string(path), (root / "readme").string());
    EXPECT_TRUE(request.Flags & OFN_EXTENSIONDIFFERENT);
}

TEST_F(OpenFileDialogTest, ListsWhatTheFilterAndPatternsMatchAndHidesDotFiles) {
    EXPECT_FALSE(open("dump\nclick \"Open a file\" 2\n"));
    std::string first = shown();
    EXPECT_TRUE(lists(first, "notes.txt"));
    EXPECT_FALSE(lists(first, "readme"));
    EXPECT_TRUE(lists(first, "sub"));
    EXPECT_TRUE(lists(first, ".."));
    EXPECT_FALSE(lists(first, ".secret"));
    EXPECT_FALSE(lists(first, ".hidden"));

    // The second file type shows every file but the hidden ones; a typed pattern asks for those.
    EXPECT_FALSE(open("click \"Open a file\" 1136\nkey Down Enter\ndump\nkey Alt+N\ntype .*\nkey "
                      "Enter\ndump\nkey Escape\n"));
    std::string all = host.dumps()[1];
    EXPECT_TRUE(lists(all, "readme") && lists(all, "Data.LOG") && lists(all, "notes.txt"));
    EXPECT_FALSE(lists(all, ".hidden"));
    std::string hidden = host.dumps()[2];
    EXPECT_TRUE(lists(hidden, ".hidden") && lists(hidden, ".secret"));
    EXPECT_FALSE(lists(hidden, "readme"));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(OpenFileDialogTest, DirectoriesOpenFromTheirListAndFilesByDoubleClick) {
    // Tab reaches the directory list (.., sub); Enter there goes into the chosen directory. The dialog is
    // centred on the screen, so the first row of its file list lies at 360, 257.
    EXPECT_TRUE(open("key Tab Tab Tab Down Down Enter\ndump\ndblclick 360 257\n"));
    EXPECT_TRUE(lists(shown(), "deep"));
    EXPECT_TRUE(lists(shown(), "inner.txt"));
    EXPECT_EQ(std::string(path), (root / "sub" / "inner.txt").string());
    EXPECT_EQ(fs::current_path(), root / "sub");
}

TEST_F(OpenFileDialogTest, TypedDirectoriesAndPatternsNavigate) {
    EXPECT_TRUE(open("type sub/deep/*.c\nkey Enter\ndump\ntype ../../notes.txt\nkey Enter\n"));
    EXPECT_TRUE(lists(shown(), "x.c"));
    EXPECT_EQ(std::string(path), (root / "notes.txt").string());
}

TEST_F(OpenFileDialogTest, AMissingFileThatMustExistIsReportedAndTheDialogStays) {
    request.Flags = OFN_FILEMUSTEXIST;
    // Alt+R checks Read Only, which the result reports.
    EXPECT_TRUE(open("type nothing.txt\nkey Enter\ndump\nkey Enter\nkey Alt+R\nkey Alt+N\ntype notes.txt\n"
                     "key Enter\n"));
    EXPECT_NE(shown().find("box \"Open\" \"nothing.txt\\nFile not found."), std::string::npos);
    EXPECT_EQ(std::string(path), (root / "notes.txt").string());
    EXPECT_TRUE(request.Flags & OFN_READONLY);
}

TEST_F(OpenFileDialogTest, CancelAndEscapeLeaveThePathAndReportNoError) {
    std::strcpy(path, "start");
    EXPECT_FALSE(open("key Escape\n"));
    EXPECT_STREQ(path, "start");
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(OpenFileDialogTest, APathBeyondTheBufferIsRefusedWithTheSizeItNeeds) {
    request.nMaxFile = 8;
    EXPECT_FALSE(open("type notes.txt\nkey Enter\n"));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    WORD needed = 0;
    std::memcpy(&needed, path, sizeof needed);
    EXPECT_EQ(needed, (root / "notes.txt").string().size() + 1);
}

TEST_F(OpenFileDialogTest, ARecordOfAnotherSizeIsRefused) {
    request.lStructSize = 10;
    EXPECT_FALSE(GetOpenFileName(&request));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
}

} // namespace
} // namespace platform::testing
