// Names defined by #define lines, in the script or in the headers it includes, stand for their numbers:
// a script written with names compiles to the same resources as one written with the numbers.
#include <gtest/gtest.h>

#include "tests/tools/rescomp/compile_fixture.h"

namespace {

// One opaque pixel: the XPM header gives width, height, number of colours and characters per
// pixel. Having no None colour, it is accepted for a BITMAP.
const char* picture = "/* XPM */\n\"1 1 1 1\",\n\". c #C0C0C0\",\n\".\"\n";

// Both scripts must compile without a message before their resources are compared in order. The
// sizes are asserted first because the loop indexes both lists by the same i. A failed ASSERT
// leaves just this helper; the calling test goes on.
void expectSameResources(const CompileRun& named, const CompileRun& numbered) {
    ASSERT_EQ(named.diagnostics.format(), "");
    ASSERT_EQ(numbered.diagnostics.format(), "");
    ASSERT_EQ(named.script.resources.size(), numbered.script.resources.size());
    for (size_t i = 0; i < named.script.resources.size(); ++i) {
        const rescomp::CompiledResource& a = named.script.resources[i];
        const rescomp::CompiledResource& b = numbered.script.resources[i];
        EXPECT_EQ(a.type, b.type) << i;
        EXPECT_EQ(a.name, b.name) << i;
        EXPECT_EQ(a.data, b.data) << i;
    }
}

TEST(PreprocessorLines, DefinedNamesStandForTheirNumbersEverywhere) {
    // The header mixes decimal, hexadecimal and an expression built on an earlier name: CM_CLOSE
    // is 802 + 1 = 803, the number the other script writes out.
    const char* header = R"(// The ids, shared with the code.
#pragma once

#define MENU_MAIN 800
#define CM_OPEN 802
#define CM_CLOSE (CM_OPEN + 1)
#define DIALOG_FIND 503
#define CONTROL_PATTERN 106
#define CHECK_STYLE 0x0143
#define BITMAP_OK 507
)";
    // Names stand here as resource numbers, menu commands, accelerator commands, control ids,
    // string ids, a dialog's menu and part of a style. CONTROL_PATTERN + 1 must come out as 107,
    // so expressions have to work in the script as well as in the header.
    CompileRun named = compile(R"(#include "ids.h"
#define ACCELERATORS_MAIN 2000

MENU_MAIN MENU
BEGIN
    MENUITEM "&Open", CM_OPEN
    MENUITEM "&Close", CM_CLOSE, GRAYED
END
ACCELERATORS_MAIN ACCELERATORS
BEGIN
    "O", CM_OPEN, VIRTKEY, CONTROL
END
DIALOG_FIND DIALOG 1, 2, 30, 40
MENU MENU_MAIN
BEGIN
    EDITTEXT CONTROL_PATTERN, 1, 1, 10, 10
    CONTROL "x", CONTROL_PATTERN + 1, "zCheckBox3dClass", WS_TABSTOP | CHECK_STYLE, 1, 12, 10, 10
END
STRINGTABLE
BEGIN
    CM_OPEN, "Open a File"
END
BITMAP_OK BITMAP "ok.xpm"
)",
                               {{"res/ids.h", header}, {"res/ok.xpm", picture}});
    // This run is given no header, so its numbers can come from the script alone.
    CompileRun numbered = compile(R"(
800 MENU
BEGIN
    MENUITEM "&Open", 802
    MENUITEM "&Close", 803, GRAYED
END
2000 ACCELERATORS
BEGIN
    "O", 802, VIRTKEY, CONTROL
END
503 DIALOG 1, 2, 30, 40
MENU 800
BEGIN
    EDITTEXT 106, 1, 1, 10, 10
    CONTROL "x", 107, "zCheckBox3dClass", WS_TABSTOP | 0x0143, 1, 12, 10, 10
END
STRINGTABLE
BEGIN
    802, "Open a File"
END
507 BITMAP "ok.xpm"
)",
                                  {{"res/ok.xpm", picture}});
    expectSameResources(named, numbered);
    // The list follows the order of reading, the header before the picture, and leaves out the
    // script itself.
    EXPECT_EQ(named.script.filesRead, (std::vector<std::string>{"res/ids.h", "res/ok.xpm"}))
        << "the build rebuilds the resources when the header changes";
}

// A header is found beside the file that includes it; one included twice defines the same names again.
TEST(PreprocessorLines, HeadersNestAndMayComeTwice) {
    // The name commands.h inside res/ids/all.h resolves to res/ids/commands.h, the same file that
    // the script then includes directly. CM_TILE thus arrives by two routes and must cause no
    // message.
    CompileRun run =
        compile("#include \"ids/all.h\"\n#include \"ids/commands.h\"\n"
                "WINDOW_MENU MENU BEGIN MENUITEM \"&Tile\", CM_TILE END",
                {{"res/ids/all.h", "#pragma once\n#include \"commands.h\"\n#define WINDOW_MENU 500\n"},
                 {"res/ids/commands.h", "#pragma once\n#define CM_TILE 752\n"}});
    expectSameResources(run, compile("500 MENU BEGIN MENUITEM \"&Tile\", 752 END"));
}

TEST(PreprocessorLines, NestingIsBounded) {
    std::map<std::string, std::string> files;
    // The loop writes h0.h to h16.h, each including the next, and h17.h ends the chain. As every
    // file exists, a failed read cannot be what stops the compiler.
    for (int i = 0; i < 17; ++i)
        files["res/h" + std::to_string(i) + ".h"] = "#include \"h" + std::to_string(i + 1) + ".h\"\n";
    files["res/h17.h"] = "#define DEEP 1\n";
    CompileRun run = compile("#include \"h0.h\"", files);
    // The script's own include opens h0.h at depth 1, so h15.h is at depth 16 and its include of
    // h16.h would be the seventeenth level. The error names the line that asks for too much, and
    // it is the whole report.
    EXPECT_EQ(run.diagnostics.format(), "res/h15.h:1: error: included files nest deeper than 16\n");
}

} // namespace
