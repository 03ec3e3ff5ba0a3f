/*
 * Starts the headless host from command-line words, lets a message loop play its script and checks
 * what is left afterwards. Only one host can exist at a time, so a test that starts one must call
 * stopHost before another can start. Each test that writes a script file also removes it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/api/user.h"
#include "platform/host/host.h"
#include "tests/platform/startup/program_arguments.h"

namespace {

// Starts the host with the words as the program's arguments; gives what startHost left of them.
bool start(std::vector<std::string> words, std::vector<std::string>& rest, std::string& error) {
    platform::testing::ProgramArguments arguments(std::move(words));
    bool started = platform::startHost(arguments.argc, arguments.argv(), error);
    rest = arguments.rest();
    return started;
}

// The script's file is the test's own (ctest runs the tests of this program side by side).
std::string writeScript(const char* text) {
    // The test's name keeps tests within one process apart, the process id keeps processes apart.
    std::string name = std::string("tessaral_host_start_") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                       std::to_string(getpid()) + ".script";
    auto path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path) << text;
    return path;
}

int runMessageLoop() {
    MSG msg;
    // GetMessage returns 0 at WM_QUIT, whose wParam is the exit code. No test posts a quit: the
    // loop ends because the host ends it once the script is over.
    while (GetMessage(&msg, 0, 0, 0))
        DispatchMessage(&msg);
    return static_cast<int>(msg.wParam);
}

} // namespace

TEST(HostStart, HeadlessWithAScriptAndAScreenSize) {
    std::string script = writeScript("wait 500\n");
    std::vector<std::string> rest;
    std::string error;
    ASSERT_TRUE(start({"--headless", "--screen", "320x200", "--script", script, "a.txt"}, rest, error))
        << error;
    EXPECT_EQ(rest, (std::vector<std::string>{"a.txt"}));
    SIZE size = platform::host::driver().screenSize();
    EXPECT_EQ(size.cx, 320);
    EXPECT_EQ(size.cy, 200);
    EXPECT_FALSE(start({"--headless"}, rest, error)); // one host at a time
    EXPECT_EQ(runMessageLoop(), 0);
    // The clock stands at exactly the 500 ms the script waited, which a real clock could not
    // promise.
    EXPECT_EQ(GetCurrentTime(), 500u);
    EXPECT_FALSE(platform::hostFailed());
    platform::stopHost();
    EXPECT_FALSE(platform::host::hasDriver());
    std::filesystem::remove(script);
}

TEST(HostStart, AFailedScriptLineMakesTheHostFail) {
    std::string script = writeScript("click \"Nothing here\"\n");
    std::vector<std::string> rest;
    std::string error;
    // The bad line comes to light only when the message loop plays the script, so the start itself
    // still succeeds.
    ASSERT_TRUE(start({"--headless", "--script=" + script}, rest, error)) << error;
    ::testing::internal::CaptureStderr();
    runMessageLoop();
    // The report names the script, the line number and the reason, as in "<script>:1: no window".
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(script + ":1: no window"), std::string::npos);
    platform::stopHost();
    EXPECT_TRUE(platform::hostFailed()); // still known after the host is stopped, for the exit status
    std::filesystem::remove(script);
}

TEST(HostStart, SaysWhyTheHeadlessHostCannotStart) {
    std::vector<std::string> rest;
    // The old text does not contain the path, so finding the path below proves that this call
    // wrote the error.
    std::string error = "left from before";
    EXPECT_FALSE(start({"--headless", "--script", "/nonexistent/s.txt"}, rest, error));
    EXPECT_NE(error.find("/nonexistent/s.txt"), std::string::npos) << error;
    // A failed start leaves no driver behind, so there is nothing to stop here.
    EXPECT_FALSE(platform::host::hasDriver());
}
