/*
 * Checks how the host's own options are taken out of a program's command line. take builds an
 * argument vector, lets takeHostOptions change it in place, and returns the verdict, the options,
 * the remaining words and the error text in a Taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/startup/host_options.h"
#include "tests/platform/startup/program_arguments.h"

using namespace platform::startup;

namespace {

// Runs takeHostOptions on the words and gives the arguments it leaves.
struct Taken {
    bool ok;
    HostOptions options;
    std::vector<std::string> rest;
    std::string error;
};

Taken take(std::vector<std::string> words) {
    platform::testing::ProgramArguments arguments(std::move(words));
    Taken t;
    t.ok = takeHostOptions(arguments.argc, arguments.argv(), t.options, t.error);
    // The remaining arguments are read only after success; after a refusal rest stays empty and
    // error tells the reason.
    if (t.ok) {
        EXPECT_TRUE(arguments.terminated());
        t.rest = arguments.rest();
    }
    return t;
}

} // namespace

TEST(HostOptions, TakesTheHostsOptionsAndKeepsTheProgramsInOrder) {
    // Covers both ways to give a value, as the next word and after an equals sign, with the
    // program's own words in between.
    Taken t = take({"a.txt", "--headless", "--screen", "640x480", "-b", "--script=s.txt", "c.txt"});
    ASSERT_TRUE(t.ok) << t.error;
    EXPECT_TRUE(t.options.headless);
    EXPECT_EQ(t.options.screen.cx, 640);
    EXPECT_EQ(t.options.screen.cy, 480);
    EXPECT_EQ(t.options.script, "s.txt");
    EXPECT_EQ(t.rest, (std::vector<std::string>{"a.txt", "-b", "c.txt"}));

    // "--scripts" merely begins like an option of the host, so it stays with the program. The
    // screen size shown here is the default.
    Taken plain = take({"x", "--scripts"});
    ASSERT_TRUE(plain.ok);
    EXPECT_FALSE(plain.options.headless);
    EXPECT_EQ(plain.options.screen.cx, 1024);
    EXPECT_EQ(plain.options.screen.cy, 768);
    EXPECT_EQ(plain.rest, (std::vector<std::string>{"x", "--scripts"}));
}

TEST(HostOptions, RefusesBadOrMisplacedOptions) {
    // The size cases include --headless so that the size itself is what gets refused; the last two
    // leave it out to reach the other refusal. Only a phrase of the error text is compared.
    struct Case {
        std::vector<std::string> words;
        const char* reason;
    } cases[] = {
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless", "--script="}, "--script needs a file"},
        {{"--headless", "--screen", "800"}, "WIDTHxHEIGHT"},
        {{"--headless", "--screen=0x600"}, "WIDTHxHEIGHT"},
        {{"--headless", "--screen=800x600x"}, "WIDTHxHEIGHT"},
        {{"--headless", "--screen=16385x600"}, "WIDTHxHEIGHT"},
        {{"--headless", "--screen=-800x600"}, "WIDTHxHEIGHT"},
        {{"--script", "s.txt"}, "need --headless"},
        {{"--screen=800x600"}, "need --headless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Taken t = take(c.words);
        EXPECT_FALSE(t.ok);
        EXPECT_NE(t.error.find(c.reason), std::string::npos) << t.error;
    }
}
