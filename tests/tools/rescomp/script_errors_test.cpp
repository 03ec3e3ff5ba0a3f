// Bad scripts and pictures are refused with the file and line of the fault and a message that names it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/tools/rescomp/compile_fixture.h"

namespace {

// A valid picture of one opaque pixel, so that a row using it, such as the duplicate bitmap, fails
// for its own reason and not because of the picture.
const char* goodPicture = "/* XPM */\n\"1 1 1 1\",\n\". c #C0C0C0\",\n\".\"\n";

// One row of the table below: a script with a fault, and the report expected for it. Both pointers
// refer to string literals, so rows can be copied freely.
struct BadScript {
    const char* script;
    const char* error; // the whole first line of the report
};

// Shows the row in the test list by its script and report instead of by its bytes.
void PrintTo(const BadScript& bad, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(bad.script)) << " -> " << bad.error;
}

// Names a row after its place in the table and the words of its cause: "3_the_script_ends_before_the_END".
std::string rowName(const ::testing::TestParamInfo<BadScript>& row) {
    std::string error = row.param.error;
    // Skips the file and line, which would fill the name with path parts; the 7 added below is the
    // length of "error: ". A text without that marker is used from its beginning.
    size_t cause = error.find("error: ");
    // The index comes first because GoogleTest demands unique names, and two rows may share the
    // words of their cause or differ only after the cut.
    std::string name = std::to_string(row.index);
    // Starting with a gap puts an underscore between the index and the first word: row 4 becomes
    // "4_duplicate_string_id_1".
    bool gap = true;
    for (char c : error.substr(cause == std::string::npos ? 0 : cause + 7)) {
        // The length is checked before each character, and one step can add an underscore and a
        // letter, so a name ends at 49 characters at most.
        if (name.size() >= 48) break;
        // The cast matters: std::isalnum is undefined for negative values, which a plain char may
        // hold.
        bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
        // The underscore is written when the next word begins, not when the last one ends. A run
        // of quotes, commas and spaces thus gives a single underscore, and none is left at the
        // end: "expected ',' after" turns into "expected_after".
        if (letter && gap) name += '_';
        if (letter) name += c;
        gap = !letter;
    }
    return name;
}

class ScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, ReportsFileLineAndCause) {
    CompileRun run = compile(GetParam().script,
                             {{"res/ok.xpm", goodPicture},
                              {"res/rows.xpm", "/* XPM */\n\"2 2 1 1\",\n\". c #000\",\n\"..\",\n\".\"\n"},
                              {"res/clear.xpm", "/* XPM */\n\"1 1 1 1\",\n\". c None\",\n\".\"\n"},
                              {"res/plain.txt", "hello"},
                              {"res/a.h", "#include \"b.h\"\n"},
                              {"res/b.h", "#pragma once\n#include \"a.h\"\n"},
                              {"res/ids.h", "#define A 1\n"},
                              {"res/bad.h", "#define A 1\n#define B\n"}});
    ASSERT_TRUE(run.diagnostics.failed());
    // A failed script yields no resources at all, not even those before the fault: in the row with
    // two menus numbered 1, the first menu is sound and still must not come out.
    EXPECT_TRUE(run.script.resources.empty());
    std::string report = run.diagnostics.format();
    // Only the first line is compared, so a row does not fix whether further messages follow it.
    EXPECT_EQ(report.substr(0, report.find('\n')), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Compiler, ScriptErrors,
    ::testing::Values(
        BadScript{"1 MENU\nBEGIN\n  MENUITEM \"x\" 5\nEND",
                  "res/test.rc:3: error: expected ',' after the item's text, found the number 5"},
        BadScript{"1 DIALOG 1, 2, 3\nBEGIN\nEND",
                  "res/test.rc:2: error: expected ',' after the dialog's width, found 'BEGIN'"},
        BadScript{"\n1 FONTDIR \"x\"", "res/test.rc:2: error: unknown resource type 'FONTDIR' (DIALOG, MENU, "
                                       "ACCELERATORS, BITMAP, ICON or STRINGTABLE)"},
        BadScript{"STRINGTABLE\nBEGIN\n  1 \"open\n",
                  "res/test.rc:3: error: text not closed by '\"' on its line"},
        BadScript{"STRINGTABLE BEGIN 1 \"a\" 1 \"b\" END", "res/test.rc:1: error: duplicate string id 1"},
        BadScript{"1 MENU BEGIN MENUITEM \"a\", 1 END\n\n1 MENU BEGIN MENUITEM \"b\", 2 END",
                  "res/test.rc:3: error: duplicate menu 1"},
        BadScript{"1 DIALOG 0, 0, 10, 10 STYLE DS_SETFONT BEGIN END",
                  "res/test.rc:1: error: dialog 1 has DS_SETFONT in its style but no FONT"},
        BadScript{"1 DIALOG 0, 0, 70000, 10 BEGIN END",
                  "res/test.rc:1: error: the dialog's width 70000 is out of range (-32768 to 32768)"},
        BadScript{"1 DIALOG 0, 0, 1, 1 BEGIN\n CONTROL \"\", 1, WIDGET, 0, 0, 0, 1, 1\nEND",
                  "res/test.rc:2: error: expected the control's class (BUTTON, EDIT, STATIC, LISTBOX, "
                  "SCROLLBAR, COMBOBOX or a class name in quotes), found 'WIDGET'"},
        BadScript{"1 DIALOG 0, 0, 1, 1 BEGIN\n LTEXT \"a\", 1, 0, 0, 1, 1, WS_BOGUS\nEND",
                  "res/test.rc:2: error: unknown name 'WS_BOGUS'"},
        BadScript{"1 MENU\nBEGIN\nEND", "res/test.rc:1: error: menu 1 has no items"},
        BadScript{"1 MENU BEGIN\n POPUP \"&File\" BEGIN END\nEND",
                  "res/test.rc:2: error: the popup \"&File\" has no items"},
        BadScript{"1 MENU BEGIN MENUITEM \"a\", 1,",
                  "res/test.rc:1: error: expected a menu option (CHECKED, GRAYED, INACTIVE, MENUBARBREAK, "
                  "MENUBREAK, HELP), found the end of the script"},
        BadScript{"1 ACCELERATORS BEGIN\n \"a\", 1, SHIFT\nEND",
                  "res/test.rc:2: error: SHIFT and CONTROL apply to VIRTKEY accelerators only"},
        BadScript{
            "1 ACCELERATORS BEGIN\n \"ab\", 1\nEND",
            "res/test.rc:2: error: an accelerator's event is one character, or ^ and a letter, in quotes"},
        BadScript{"1 ACCELERATORS BEGIN\n \"+\", 1, VIRTKEY\nEND",
                  "res/test.rc:2: error: \"+\" is no key of its own; use its VK_ name with VIRTKEY"},
        BadScript{"1 ACCELERATORS BEGIN\n 300, 1, VIRTKEY\nEND",
                  "res/test.rc:2: error: the key code 300 is out of range (1 to 255)"},
        BadScript{"1 MENU BEGIN MENUITEM \"a\", 1",
                  "res/test.rc:1: error: the script ends before the END of this block"},
        BadScript{"#include \"x.h\"", "res/test.rc:1: error: cannot read the included file 'res/x.h'"},
        BadScript{"#include \"a.h\"", "res/b.h:2: error: 'res/a.h' includes itself"},
        BadScript{"#include \"ids.h\"\n#include \"ids.h\" 5",
                  "res/test.rc:2: error: unexpected text after the included file's name"},
        BadScript{"#include ids.h",
                  "res/test.rc:1: error: expected the file to include in quotes after #include"},
        BadScript{"#include \"bad.h\"", "res/bad.h:2: error: #define B without a value"},
        BadScript{"1 MENU BEGIN MENUITEM \"a\", 1 # END",
                  "res/test.rc:1: error: a preprocessor line must begin with its '#'"},
        BadScript{
            "#if A",
            "res/test.rc:1: error: unknown preprocessor line '#if' (#include, #define or #pragma once)"},
        BadScript{"#define A 1\n#define A 2", "res/test.rc:2: error: A is defined twice, as 1 and 2"},
        BadScript{"#define WS_POPUP 1",
                  "res/test.rc:1: error: #define WS_POPUP: the name is the platform's own"},
        BadScript{"#define A 1 2", "res/test.rc:1: error: unexpected the number 2 after the value of A"},
        BadScript{"#define A 1 |\n1 MENU BEGIN MENUITEM \"a\", A END",
                  "res/test.rc:1: error: expected a number before the end of the #define line"},
        BadScript{"#define ZERO 0\nZERO MENU BEGIN MENUITEM \"a\", 1 END",
                  "res/test.rc:2: error: a resource number must be from 1 to 65535; ZERO is 0"},
        BadScript{"0 MENU BEGIN MENUITEM \"a\", 1 END",
                  "res/test.rc:1: error: a resource number must be from 1 to 65535"},
        BadScript{"STRINGTABLE BEGIN 1 \"\\q\" END", "res/test.rc:1: error: unknown escape '\\q'"},
        BadScript{"STRINGTABLE BEGIN 1 \"\xE2\x82\" END",
                  "res/test.rc:1: error: the script is not valid UTF-8 here"},
        BadScript{"STRINGTABLE BEGIN 1 \"\xE2\x86\x92\" END",
                  "res/test.rc:1: error: character U+2192 has no Windows-1252 code"},
        BadScript{"\n\n2 BITMAP \"missing.xpm\"",
                  "res/test.rc:3: error: cannot read the picture 'res/missing.xpm'"},
        BadScript{"2 BITMAP \"plain.txt\"",
                  "res/plain.txt:1: error: not an XPM picture (it must begin with /* XPM */)"},
        BadScript{"2 BITMAP \"rows.xpm\"", "res/rows.xpm:5: error: row 2 has 1 characters; 2 expected"},
        BadScript{
            "2 BITMAP \"clear.xpm\"",
            "res/test.rc:1: error: the bitmap 'res/clear.xpm' has transparent pixels (None); only icons may"},
        BadScript{"2 BITMAP \"ok.xpm\"\n2 BITMAP \"ok.xpm\"", "res/test.rc:2: error: duplicate bitmap 2"}),
    rowName);

// These scripts are built in code because they are too long for the table. Their whole report is
// compared, so each must give exactly one message.
TEST(ScriptErrorsBeyondLimits, LongStringsAndCrowdedDialogs) {
    // One character more than the 255 allowed.
    CompileRun longString = compile("STRINGTABLE BEGIN 1 \"" + std::string(256, 'x') + "\" END");
    EXPECT_EQ(longString.diagnostics.format(),
              "res/test.rc:1: error: string 1 is longer than 255 characters\n");
    std::string items;
    // Each control takes a line of its own, so that the reported line tells which one was refused.
    for (int i = 0; i < 256; ++i)
        items += "LTEXT \"a\", " + std::to_string(i) + ", 0, 0, 1, 1\n";
    CompileRun crowded = compile("1 DIALOG 0, 0, 1, 1\nBEGIN\n" + items + "END");
    EXPECT_EQ(crowded.diagnostics.format(), "res/test.rc:258: error: a dialog holds at most 255 controls\n");
}

} // namespace
