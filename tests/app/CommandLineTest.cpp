/*
 * Checks how an argument array turns into the list of file names to open, and how the same kind of
 * array is joined into one string. The arrays hold no program name: the first element is already a
 * name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Names = std::vector<std::string>;

// Each argument is one name, whatever it holds; only hyphens where it begins are skipped.
TEST(CommandLine, EachArgumentIsOneNameWithItsLeadingHyphensSkipped) {
    // An argument that is empty or holds only hyphens gives no name at all. Skipping ends at the
    // first other character, so "- x" keeps its blank and "c-" its last hyphen.
    const struct {
        Names arguments;
        Names names;
    } cases[] = {
        {{}, {}},
        {{""}, {}},
        {{"-"}, {}},
        {{"-", "-", "--"}, {}},
        {{"a.txt"}, {"a.txt"}},
        {{"first", "second"}, {"first", "second"}},
        {{"my file.txt"}, {"my file.txt"}},
        {{" lead", "trail "}, {" lead", "trail "}},
        {{"   "}, {"   "}},
        {{"-x"}, {"x"}},
        {{"--x"}, {"x"}},
        {{"x", "-y"}, {"x", "y"}},
        {{"- x"}, {" x"}},
        {{"a-b", "c-"}, {"a-b", "c-"}},
        {{"tab\tinside"}, {"tab\tinside"}},
        {{"\"quoted name\""}, {"\"quoted name\""}},
        {{"it's"}, {"it's"}},
        {{"caf\xc3\xa9 \xe9\xff"}, {"caf\xc3\xa9 \xe9\xff"}},
        {{"/tmp/dir/file.txt", "../up"}, {"/tmp/dir/file.txt", "../up"}},
    };
    for (const auto& c : cases) {
        // These pointers borrow the strings of the table row, which outlives the call.
        std::vector<const char*> arguments;
        for (const std::string& argument : c.arguments)
            arguments.push_back(argument.c_str());
        EXPECT_EQ(fileNamesOf(static_cast<int>(arguments.size()), arguments.data()), c.names)
            << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, KeepsNamesLongerThanTheOldNameBuffer) {
    std::string longName(5000, 'n');
    const char* arguments[] = {"a", longName.c_str(), "b"};
    EXPECT_EQ(fileNamesOf(3, arguments), (Names{"a", longName, "b"}));
}

TEST(CommandLine, JoinsArgumentsWithSingleBlanks) {
    const char* arguments[] = {"one", "two words", "", "-three"};
    // The count alone decides how much is read, so one array serves all three calls.
    EXPECT_EQ(joinArguments(0, arguments), "");
    EXPECT_EQ(joinArguments(1, arguments), "one");
    // An empty argument still gets its separator, hence the two blanks, and hyphens are kept here.
    EXPECT_EQ(joinArguments(4, arguments), "one two words  -three");
}

} // namespace
