#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ViewerRun.h"

namespace integration {
namespace {

using ViewerEditFile = ViewerRun;

// The editor's arguments as it received them, each ended by a NUL; empty until it has run.
std::vector<std::string> splitAtNul(const std::string& text) {
    std::vector<std::string> words;
    for (size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        words.push_back(text.substr(start, end - start));
    return words;
}

// The editor setting's own words are split at blanks; the file's path follows as one argument exactly as it
// is, whatever it holds.
TEST_F(ViewerEditFile, ThePathReachesTheEditorAsOneArgumentBehindTheSettingsWords) {
    // The record appears whole, by a rename, so that it is not read half written.
    writeFile("fakeedit", "#!/bin/sh\nprintf '%s\\0' \"$@\" > edited.tmp && mv edited.tmp edited.bin\n");
    std::filesystem::permissions(folder + "/fakeedit", std::filesystem::perms::owner_all);
    writeSettings("[Editor]\nName=fakeedit --one  two\n");
    const struct {
        const char* file;   // as written to disk
        const char* script; // as the script's drop names it
    } cases[] = {
        {"my file.txt", "my file.txt"},
        {"noext", "noext"},
        {"tab\there \"quoted\" 'single' $(x);y", "tab\\there \\\"quoted\\\" 'single' $(x);y"},
        {"-starts with a hyphen", "-starts with a hyphen"},
        {"caf\xc3\xa9 na\xc3\xafve.txt", "caf\xc3\xa9 na\xc3\xafve.txt"}, // dropped names are bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove(folder + "/edited.bin");
        writeFile(c.file, "text\n");
        RunResult result =
            run(std::string("drop \"Orvane Rova Varuer\" \"") + c.script + "\"\nkey Ctrl+E\ndump\n", {},
                "PATH=\"$PWD:$PATH\" ");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const std::string dump = result.dumps().at(0);
        EXPECT_FALSE(contains(dump, "Could not run editor")) << dump;
        EXPECT_TRUE(childTitles(dump).empty()) << dump;
        for (int i = 0; i < 200 && !std::filesystem::exists(folder + "/edited.bin"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(splitAtNul(readFile("edited.bin")),
                  (std::vector<std::string>{"--one", "two", folder + "/" + c.file}));
    }
}

} // namespace
} // namespace integration
