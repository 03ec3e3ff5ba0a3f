/*
 * Tables of command lines pin how a line is split into file names and how arguments are joined
 * into such a line. The last check runs both in turn, where the borders between arguments are
 * lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Names = std::vector<std::string>;

// Quotes and tabs are ordinary characters here: only blanks part names, so "\"quoted name\"" comes
// out as two.
TEST(CommandLine, SplitsAtBlanksAndSkipsAHyphenWhereANameBegins) {
    const struct {
        const char* commandLine;
        Names names;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"-", {}},
        {"- - --", {}},
        {"a.txt", {"a.txt"}},
        {"first  second", {"first", "second"}},
        {" lead trail ", {"lead", "trail"}},
        {"-x", {"x"}},
        {"--x", {"x"}},
        {"x -y", {"x", "y"}},
        {"a-b c-", {"a-b", "c-"}},
        {"tab\tinside", {"tab\tinside"}},
        {"\"quoted name\"", {"\"quoted", "name\""}},
        {"/tmp/dir/file.txt ../up", {"/tmp/dir/file.txt", "../up"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitCommandLine(c.commandLine), c.names) << '"' << c.commandLine << '"';
    EXPECT_EQ(splitCommandLine(nullptr), Names{});
}

TEST(CommandLine, KeepsNamesLongerThanTheOldNameBuffer) {
    std::string longName(5000, 'n');
    EXPECT_EQ(splitCommandLine(("a " + longName + " b").c_str()), (Names{"a", longName, "b"}));
}

TEST(CommandLine, JoinsArgumentsWithSingleBlanks) {
    const char* arguments[] = {"one", "two words", "", "-three"};
    EXPECT_EQ(joinArguments(0, arguments), "");
    EXPECT_EQ(joinArguments(1, arguments), "one");
    EXPECT_EQ(joinArguments(4, arguments), "one two words  -three");
    // The blank inside "two words" splits it, the empty argument vanishes and "-three" loses its
    // hyphen.
    EXPECT_EQ(splitCommandLine(joinArguments(4, arguments).c_str()), (Names{"one", "two", "words", "three"}));
}

} // namespace
