// The compiler's output checked byte by byte against the classic formats, decoded by hand.
#include <cstring>

#include <gtest/gtest.h>

#include "tests/tools/rescomp/compile_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes text(const char* s) {
    Bytes b(s, s + std::strlen(s));
    b.push_back(0);
    return b;
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const rescomp::CompiledResource& only(const CompileRun& run) {
    EXPECT_EQ(run.diagnostics.format(), "");
    EXPECT_EQ(run.script.resources.size(), 1u);
    return run.script.resources.at(0);
}

TEST(BinaryForms, DialogTemplate) {
    CompileRun run = compile(R"(
504 DIALOG 15, 28, 185, 48
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT
CAPTION "Go To Line"
FONT 8, "MS Sans Serif"
BEGIN
    CONTROL "Line Number:", -1, "zStatTxt3dClass", 0x0160, 3, 16, 50, 10
    EDITTEXT 112, 56, 15, 51, 12, ES_AUTOHSCROLL
    DEFPUSHBUTTON "OK", 1, 130, 2, 50, 21, NOT WS_TABSTOP
END)");
    const rescomp::CompiledResource& dialog = only(run);
    EXPECT_EQ(dialog.type.number, 5);
    EXPECT_EQ(dialog.name.number, 504);
    Bytes expected = join({
        {0xC0, 0x00, 0xC8, 0x80},      // style 0x80C800C0
        {3},                           // three items
        {15, 0, 28, 0, 185, 0, 48, 0}, // x, y, cx, cy
        {0},                           // no menu
        {0},                           // no class
        text("Go To Line"),            // caption
        {8, 0},
        text("MS Sans Serif"), // DS_SETFONT: point size, face
        {3, 0, 16, 0, 50, 0, 10, 0},
        {0xFF, 0xFF},             // item 1: rectangle, id -1
        {0x60, 0x01, 0x00, 0x50}, // WS_CHILD | WS_VISIBLE | 0x0160
        text("zStatTxt3dClass"),
        text("Line Number:"),
        {0},
        {56, 0, 15, 0, 51, 0, 12, 0},
        {112, 0},                 // item 2
        {0x80, 0x00, 0x81, 0x50}, // + WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
        {0x81},
        text(""),
        {0}, // edit class byte, no text
        {130, 0, 2, 0, 50, 0, 21, 0},
        {1, 0},                   // item 3
        {0x01, 0x00, 0x00, 0x50}, // BS_DEFPUSHBUTTON, tab stop cleared
        {0x80},
        text("OK"),
        {0},
    });
    EXPECT_EQ(dialog.data, expected);
}

TEST(BinaryForms, DialogHeaderWithMenuClassAndNoFont) {
    CompileRun run = compile(R"(
7 DIALOG -1, 2, 0x8000, 10
CAPTION "x"
MENU 800
CLASS "MyClass"
BEGIN
END
8 DIALOG 0, 0, 1, 1
MENU Main
BEGIN
END)");
    ASSERT_EQ(run.diagnostics.format(), "");
    ASSERT_EQ(run.script.resources.size(), 2u);
    Bytes first =
        join({{0x00, 0x00, 0xC8, 0x80}, // WS_POPUP | WS_BORDER | WS_SYSMENU, CAPTION adds WS_CAPTION
              {0},
              {0xFF, 0xFF, 2, 0, 0x00, 0x80, 10, 0},
              {0xFF, 0x20, 0x03}, // menu by number
              text("MyClass"),
              text("x")});
    EXPECT_EQ(run.script.resources[0].data, first);
    Bytes second =
        join({{0x00, 0x00, 0x88, 0x80}, {0}, {0, 0, 0, 0, 1, 0, 1, 0}, text("Main"), text(""), text("")});
    EXPECT_EQ(run.script.resources[1].data, second);
}

TEST(BinaryForms, MenuTemplate) {
    CompileRun run = compile(R"(
800 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&Open\tCtrl+O", 802
        MENUITEM SEPARATOR
        MENUITEM "E&xit", 805, GRAYED CHECKED
    END
    MENUITEM "&About", 817, HELP
END)");
    const rescomp::CompiledResource& menu = only(run);
    EXPECT_EQ(menu.type.number, 4);
    Bytes expected = join({
        {0, 0, 0, 0}, // version, offset
        {0x10, 0x00},
        text("&File"), // MF_POPUP
        {0x00, 0x00},
        {0x22, 0x03},
        text("&Open\tCtrl+O"),
        {0x00, 0x00},
        {0x00, 0x00},
        text(""), // separator
        {0x89, 0x00},
        {0x25, 0x03},
        text("E&xit"), // MF_END | MF_CHECKED | MF_GRAYED
        {0x80, 0x40},
        {0x31, 0x03},
        text("&About"), // MF_END | MF_HELP at the top level
    });
    EXPECT_EQ(menu.data, expected);
}

TEST(BinaryForms, AcceleratorTable) {
    CompileRun run = compile(R"(
2000 ACCELERATORS
BEGIN
    "o", 802, VIRTKEY, CONTROL
    VK_F4, 805, VIRTKEY, ALT
    VK_F3, 812, VIRTKEY, SHIFT, NOINVERT
    "^C", 807
    "a", 900, ASCII, ALT
    65, 901
END)");
    const rescomp::CompiledResource& table = only(run);
    EXPECT_EQ(table.type.number, 9);
    Bytes expected = {
        0x09, 'O',  0, 0x22, 0x03, // FVIRTKEY | FCONTROL, the letter's key is its capital
        0x11, 0x73, 0, 0x25, 0x03, // FVIRTKEY | FALT, VK_F4
        0x07, 0x72, 0, 0x2C, 0x03, // FVIRTKEY | FNOINVERT | FSHIFT, VK_F3
        0x00, 0x03, 0, 0x27, 0x03, // the character Ctrl+C
        0x10, 'a',  0, 0x84, 0x03, // the character a with Alt
        0x80, 65,   0, 0x85, 0x03, // the last entry carries 0x80
    };
    EXPECT_EQ(table.data, expected);
}

TEST(BinaryForms, StringsGoInBlocksOfSixteen) {
    CompileRun run = compile(R"(
STRINGTABLE
BEGIN
    17, "b"
    1 "A \"q\" ""r"" \x41\101 \344"
END
STRINGTABLE { 31, "Ü€" })");
    ASSERT_EQ(run.diagnostics.format(), "");
    ASSERT_EQ(run.script.resources.size(), 2u);
    const rescomp::CompiledResource& first = run.script.resources[0];
    EXPECT_EQ(first.type.number, 6);
    EXPECT_EQ(first.name.number, 1); // ids 0 to 15
    Bytes block1 = {0, 14, 'A', ' ', '"', 'q', '"', ' ', '"', 'r', '"', ' ', 'A', 'A', ' ', 0xE4};
    block1.resize(1 + 15 + 14, 0);
    EXPECT_EQ(first.data, block1);
    const rescomp::CompiledResource& second = run.script.resources[1];
    EXPECT_EQ(second.name.number, 2); // ids 16 to 31; UTF-8 in the script becomes Windows-1252
    Bytes block2 = {0, 1, 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0xDC, 0x80};
    EXPECT_EQ(second.data, block2);
}

TEST(BinaryForms, BitmapFromXpm) {
    CompileRun run = compile("5 BITMAP \"pictures/two.xpm\"", {{"res/pictures/two.xpm", R"(/* XPM */
static const char* two[] = {
"3 2 2 1",
"a c #FF0000",
"b c #0000ff",
"aab",
"bab"};
)"}});
    const rescomp::CompiledResource& bitmap = only(run);
    EXPECT_EQ(run.script.filesRead, std::vector<std::string>{"res/pictures/two.xpm"});
    Bytes expected = {
        40,   0, 0,    0, 3,    0, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0, // size, width, height, planes, 1 bit a pixel
        0,    0, 0,    0, 8,    0, 0, 0,                         // BI_RGB, two rows of 4 bytes
        0,    0, 0,    0, 0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // resolution, colours used and important
        0,    0, 0xFF, 0, 0xFF, 0, 0, 0,                         // palette: red, blue (blue, green, red, 0)
        0xA0, 0, 0,    0,                                        // bottom row "bab": 1 0 1
        0x20, 0, 0,    0,                                        // top row "aab": 0 0 1
    };
    EXPECT_EQ(bitmap.data, expected);
}

TEST(BinaryForms, IconWithMaskAndDirectory) {
    CompileRun run = compile("9 ICON \"i.xpm\"", {{"res/i.xpm", R"(/* XPM */
static const char* i[] = {
"2 2 2 2",
"..  c None",
"#w c #FFFFFF",
"..#w",
"#w.."};
)"}});
    ASSERT_EQ(run.diagnostics.format(), "");
    ASSERT_EQ(run.script.resources.size(), 2u);
    const rescomp::CompiledResource& group = run.script.resources[0];
    const rescomp::CompiledResource& image = run.script.resources[1];
    EXPECT_EQ(group.type.number, 14);
    EXPECT_EQ(group.name.number, 9);
    EXPECT_EQ(image.type.number, 3);
    EXPECT_EQ(image.name.number, 1);
    // The transparent pixels take black, palette entry 1, in the colour bits; the mask has them set.
    Bytes imageBytes = {
        40,   0, 0, 0, 2,    0, 0, 0, 4, 0, 0, 0, 1, 0, 1, 0, // height doubled for the mask, 1 bit a pixel
        0,    0, 0, 0, 16,   0, 0, 0,                         // colour rows and mask rows, 4 bytes each
        0,    0, 0, 0, 0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, // white, black
        0x40, 0, 0, 0, 0x80, 0, 0, 0, // colours: bottom row "#w..", top row "..#w"
        0x40, 0, 0, 0, 0x80, 0, 0, 0, // mask, the same rows
    };
    EXPECT_EQ(image.data, imageBytes);
    Bytes directory = {0,  0, 1, 0, 1, 0,       // reserved, icons, one image
                       2,  2, 2, 0, 1, 0, 1, 0, // 2 x 2, two colours, planes, 1 bit a pixel
                       64, 0, 0, 0, 1, 0};      // the image's size and resource number
    EXPECT_EQ(group.data, directory);
}

} // namespace
