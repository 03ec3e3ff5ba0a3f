// The viewer's resources, read back through the kernel from the table the build linked into this test, for
// what the viewer needs of them: menus that hold its commands, accelerators that map the keys its help
// documents, a help text for each command, dialogs with the controls their code looks up, and the pictures.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "resources/tessaral_ids.h"
#include "tests/resources/resource_reader.h"

namespace {

using Lines = std::vector<std::string>;

// ---- Menus ----

// A menu item as the template holds it: its command (0 for a pop-up or a separator), its text, and whether
// it starts greyed.
struct MenuItem {
    UINT command;
    std::string text;
    bool greyed;
};

void menuItems(ByteReader& r, std::vector<MenuItem>& items) {
    while (true) {
        uint32_t flags = r.u16();
        uint32_t id = flags & MF_POPUP ? 0 : r.u16();
        items.push_back({static_cast<UINT>(id), r.text(), (flags & MF_GRAYED) != 0});
        if (flags & MF_POPUP) menuItems(r, items);
        if (flags & MF_END) return;
    }
}

std::vector<MenuItem> menu(WORD id) {
    std::vector<uint8_t> bytes = resourceBytes(id, RT_MENU);
    ByteReader r{bytes};
    EXPECT_EQ(r.u32(), 0u) << "version and header size";
    std::vector<MenuItem> items;
    menuItems(r, items);
    EXPECT_EQ(r.at, bytes.size());
    return items;
}

std::multiset<UINT> commandsOf(const std::vector<MenuItem>& items) {
    std::multiset<UINT> commands;
    for (const MenuItem& item : items)
        if (item.command) commands.insert(item.command);
    return commands;
}

// The item's name as the user reads it: without its mnemonic mark, its key and a closing "...".
std::string nameOf(const std::string& text) {
    std::string name;
    for (char c : text.substr(0, text.find('\t')))
        if (c != '&') name += c;
    if (name.size() > 3 && name.ends_with("...")) name.resize(name.size() - 3);
    return name;
}

// ---- Accelerators ----

// The table's keys by their names ("Ctrl+O", "F3", "Alt+S") with the command each gives.
std::map<std::string, UINT> accelerators(WORD id) {
    std::vector<uint8_t> bytes = resourceBytes(id, RT_ACCELERATOR);
    EXPECT_EQ(bytes.size() % 5, 0u);
    std::map<std::string, UINT> keys;
    for (size_t at = 0; at < bytes.size(); at += 5) {
        uint8_t flags = bytes[at];
        int key = bytes[at + 1] | bytes[at + 2] << 8;
        UINT command = bytes[at + 3] | bytes[at + 4] << 8;
        EXPECT_TRUE(flags & FVIRTKEY);
        EXPECT_EQ((flags & 0x80) != 0, at + 5 == bytes.size()) << "only the last entry is marked";
        std::string name = (flags & FCONTROL ? "Ctrl+" : "") + std::string(flags & FALT ? "Alt+" : "") +
                           (flags & FSHIFT ? "Shift+" : "");
        name += key >= 0x70 && key <= 0x87 ? "F" + std::to_string(key - 0x6F) : std::string(1, char(key));
        EXPECT_TRUE(keys.emplace(name, command).second) << name << " is bound once";
    }
    return keys;
}

const std::multiset<UINT> barCommands = {
    CM_OPEN, CM_CLOSE,     CM_EDIT_FILE, CM_RELOAD,        CM_FOLLOW, CM_EXIT,  CM_COPY, CM_GOTO_LINE,
    CM_FIND, CM_FIND_NEXT, CM_FIND_PREV, CM_CONFIGURATION, CM_FONT,   CM_ABOUT, CM_HELP};
const std::multiset<UINT> windowCommands = {CM_CASCADE, CM_TILE, CM_ARRANGE_ICONS};

TEST(ViewerResources, MenusHoldEveryCommandOnceWithTheKeysThatGiveIt) {
    std::vector<MenuItem> bar = menu(MENU_BAR);
    EXPECT_EQ(commandsOf(bar), barCommands);
    EXPECT_EQ(commandsOf(menu(MENU_WINDOW)), windowCommands);
    // The commands that need an open file start greyed; the frame enables them when one opens.
    std::set<UINT> needAFile = {CM_CLOSE,     CM_EDIT_FILE, CM_RELOAD,    CM_FOLLOW,   CM_COPY,
                                CM_GOTO_LINE, CM_FIND,      CM_FIND_NEXT, CM_FIND_PREV};
    std::map<std::string, UINT> keys = accelerators(ACCELERATORS_VIEWER);
    for (const MenuItem& item : bar) {
        if (!item.command) continue;
        EXPECT_EQ(item.greyed, needAFile.count(item.command) == 1) << item.text;
        // The key an item shows after its tab gives the item's command.
        size_t tab = item.text.find('\t');
        if (tab == std::string::npos) continue;
        std::string key = item.text.substr(tab + 1);
        EXPECT_EQ(keys.count(key) ? keys[key] : 0u, item.command) << item.text;
    }
}

// A key's name: "F3", "Ctrl+O", "Alt+F3".
bool isKeyName(std::string name) {
    for (const char* modifier : {"Ctrl+", "Alt+", "Shift+"})
        if (name.starts_with(modifier)) name = name.substr(std::strlen(modifier));
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isupper(c) || std::isdigit(c); });
}

// The keys the help file gives each command, as "Name (Key or Key)" in its headings and lists: a name of
// one or two capitalised words before parentheses that hold key names alone.
std::map<std::string, std::set<std::string>> documentedKeys() {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../resources/tessaral.hlp.txt");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::map<std::string, std::set<std::string>> keys;
    for (size_t open = text.find(" ("); open != std::string::npos; open = text.find(" (", open + 1)) {
        size_t close = text.find(')', open);
        if (close == std::string::npos) break;
        std::vector<std::string> names;
        std::string list = text.substr(open + 2, close - open - 2);
        for (size_t at = 0; at <= list.size();) {
            size_t end = std::min(list.find(" or ", at), list.size());
            names.push_back(list.substr(at, end - at));
            at = end + 4;
        }
        if (!std::all_of(names.begin(), names.end(), isKeyName)) continue;
        std::vector<std::string> words;
        size_t end = open;
        while (words.size() < 2 && end > 0) {
            size_t start = end;
            while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1])))
                --start;
            if (start == end || !std::isupper(static_cast<unsigned char>(text[start]))) break;
            words.insert(words.begin(), text.substr(start, end - start));
            if (start == 0 || text[start - 1] != ' ') break;
            end = start - 1;
        }
        if (words.empty()) continue;
        std::string name = words.size() == 2 ? words[0] + " " + words[1] : words[0];
        keys[name].insert(names.begin(), names.end());
    }
    return keys;
}

TEST(ViewerResources, AcceleratorsMapTheKeysTheHelpDocuments) {
    // A command by the name the help gives it: the menu bar's items, and the two window commands the frame
    // adds to the Window menu itself.
    std::map<std::string, UINT> commandByName = {{"Next Window", CM_NEXT_WINDOW},
                                                 {"Prev Window", CM_PREV_WINDOW}};
    for (const MenuItem& item : menu(MENU_BAR))
        if (item.command) commandByName[nameOf(item.text)] = item.command;
    std::map<std::string, UINT> documented;
    for (const auto& [name, names] : documentedKeys()) {
        ASSERT_TRUE(commandByName.count(name)) << "the help names a command the viewer lacks: " << name;
        for (const std::string& key : names)
            documented[key] = commandByName[name];
    }
    EXPECT_EQ(accelerators(ACCELERATORS_VIEWER), documented);
    // The start-up table is the part of the viewer's one that the menus show.
    std::map<std::string, UINT> start = accelerators(ACCELERATORS_START);
    EXPECT_FALSE(start.empty());
    for (const auto& [key, command] : start) {
        EXPECT_EQ(documented[key], command) << key;
        EXPECT_EQ(barCommands.count(command), 1u) << key;
    }
    HACCEL table = LoadAccelerators(0, MAKEINTRESOURCE(ACCELERATORS_VIEWER));
    EXPECT_NE(table, 0);
    FreeResource(table);
}

// ---- Help texts ----

TEST(ViewerResources, EveryMenuCommandHasAHelpTextAndNothingElseHasOne) {
    std::multiset<UINT> commands = barCommands;
    commands.insert(windowCommands.begin(), windowCommands.end());
    char buffer[200];
    for (UINT command : commands)
        EXPECT_GT(LoadString(0, command, buffer, sizeof buffer), 0) << command;
    for (UINT none : {CM_NEXT_WINDOW, CM_PREV_WINDOW, 806, 809})
        EXPECT_EQ(LoadString(0, none, buffer, sizeof buffer), 0) << none;
}

// ---- Dialogs ----

// The template's controls that have an id, each with its class; the header is checked for a caption and
// for the font the dialog code sizes the controls by.
std::map<int, std::string> dialogControls(WORD id) {
    std::vector<uint8_t> bytes = resourceBytes(id, RT_DIALOG);
    ByteReader r{bytes};
    uint32_t style = r.u32();
    uint32_t count = r.u8();
    r.i16(), r.i16(), r.i16(), r.i16();
    EXPECT_EQ(r.u8(), 0u) << "no menu";
    EXPECT_EQ(r.text(), "") << "no class";
    EXPECT_NE(r.text(), "") << "a caption";
    EXPECT_TRUE(style & 0x40) << "DS_SETFONT";
    r.u16();
    EXPECT_NE(r.text(), "") << "a font face";
    static const char* const classNames[] = {"button", "edit", "static", "listbox", "scrollbar", "combobox"};
    std::map<int, std::string> controls;
    for (uint32_t i = 0; i < count; ++i) {
        r.i16(), r.i16(), r.i16(), r.i16();
        int itemId = r.i16();
        r.u32();
        std::string cls = bytes.at(r.at) >= 0x80 ? classNames[r.u8() - 0x80] : r.text();
        r.text();
        EXPECT_EQ(r.u8(), 0u) << "no creation data";
        if (itemId == -1) continue;
        EXPECT_TRUE(controls.emplace(itemId, cls).second) << "control " << itemId << " once";
    }
    EXPECT_EQ(r.at, bytes.size());
    return controls;
}

using Controls = std::map<int, std::string>;

TEST(ViewerResources, ConfigurationDialogHasTheControlsItsCodeLooksUp) {
    EXPECT_EQ(dialogControls(DIALOG_CONFIGURATION),
              (Controls{{CONTROL_FOUND_LINE_OFFSET, "edit"},
                        {CONTROL_EDITOR, "edit"},
                        {CONTROL_OPEN_MAXIMISED, "zCheckBox3dClass"},
                        {CONTROL_RESTORE_ON_DROP, "zCheckBox3dClass"},
                        {CONTROL_VERTICAL_SCROLL_BAR, "zCheckBox3dClass"},
                        {CONTROL_HORIZONTAL_SCROLL_BAR, "zCheckBox3dClass"},
                        {IDOK, "zBmpBtnClass"},
                        {IDCANCEL, "zBmpBtnClass"}}));
}

TEST(ViewerResources, FindGoToLineAndAboutDialogsHaveTheControlsTheirCodeLooksUp) {
    EXPECT_EQ(dialogControls(DIALOG_FIND), (Controls{{CONTROL_FIND_WHAT, "edit"},
                                                     {CONTROL_MATCH_CASE, "zCheckBox3dClass"},
                                                     {CONTROL_REGULAR_EXPRESSIONS, "zCheckBox3dClass"},
                                                     {CONTROL_DIRECTION, "zGroupBox3dClass"},
                                                     {CONTROL_UP, "zRadioBtn3dClass"},
                                                     {CONTROL_DOWN, "zRadioBtn3dClass"},
                                                     {IDOK, "zBmpBtnClass"},
                                                     {IDCANCEL, "zBmpBtnClass"}}));
    EXPECT_EQ(dialogControls(DIALOG_GOTO_LINE),
              (Controls{{CONTROL_LINE_NUMBER, "edit"}, {IDOK, "zBmpBtnClass"}, {IDCANCEL, "zBmpBtnClass"}}));
    EXPECT_EQ(dialogControls(DIALOG_ABOUT), (Controls{{IDOK, "zBmpBtnClass"}}));
}

// ---- Pictures ----

constexpr uint32_t lightGrey = 0xC0C0C0;

// The colours of the pixels in the rectangle.
std::set<uint32_t> colours(const Dib& dib, int left, int top, int width, int height) {
    // The right and bottom edges are exclusive. The caller keeps the rectangle inside the bitmap,
    // because pixel() does not check its coordinates.
    std::set<uint32_t> found;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            found.insert(dib.pixel(x, y));
    return found;
}

bool hasHue(const std::set<uint32_t>& found, bool green) {
    for (uint32_t c : found) {
        // The wanted channel must exceed twice each of the others by more than 40. Greys fail, as
        // 192 is not above 424, while a dark green 0x008000 passes with 128 against 40.
        int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
        if (green ? g > 2 * r + 40 && g > 2 * b + 40 : r > 2 * g + 40 && r > 2 * b + 40) return true;
    }
    return false;
}

TEST(ViewerResources, ButtonFacesAreSixImagesOnLightGrey) {
    struct Face {
        WORD id;
        bool check; // a green check mark, else a red cross
    };
    for (Face face : {Face{507, true}, Face{508, false}, Face{509, true}, Face{510, false}, Face{511, true},
                      Face{512, false}, Face{514, true}}) {
        Dib dib(resourceBytes(face.id, RT_BITMAP));
        // The widths differ by kind: six images make 168 pixels for a check mark and 162 for a
        // cross.
        int imageWidth = face.check ? 28 : 27;
        // Fatal, because the loops below read pixels on the strength of these sizes.
        ASSERT_EQ(dib.width, 6 * imageWidth) << face.id;
        ASSERT_EQ(dib.height, 28) << face.id;
        // Only images 0 and 2 hold a drawing; the other four must be plain background.
        for (int empty : {1, 3, 4, 5})
            EXPECT_EQ(colours(dib, empty * imageWidth, 0, imageWidth, 28), std::set<uint32_t>{lightGrey})
                << face.id << " image " << empty;
        std::set<uint32_t> normal = colours(dib, 0, 0, imageWidth, 28);
        std::set<uint32_t> pressed = colours(dib, 2 * imageWidth, 0, imageWidth, 28);
        EXPECT_TRUE(hasHue(normal, face.check)) << face.id;
        // Compares sets of colours, not positions, so a shifted picture or a longer shadow still
        // counts as equal.
        EXPECT_EQ(normal, pressed) << face.id << ": the same picture and shadow colours";
        EXPECT_EQ(dib.pixel(0, 0), lightGrey);
        // The deeper shadow reaches further to the lower right than the normal one.
        auto shadowExtent = [&](int left) {
            // The largest x + y among the pixels that are not background, a measure along the
            // diagonal: a pixel at (20, 22) gives 42. An image of pure background gives 0.
            int extent = 0;
            for (int y = 0; y < 28; ++y)
                for (int x = 0; x < imageWidth; ++x)
                    if (dib.pixel(left + x, y) != lightGrey) extent = std::max(extent, x + y);
            return extent;
        };
        EXPECT_GT(shadowExtent(2 * imageWidth), shadowExtent(0)) << face.id;
    }
}

TEST(ViewerResources, ToolGlyphStripAboutPictureAndIcon) {
    Dib strip(resourceBytes(515, RT_BITMAP));
    ASSERT_EQ(strip.width, 144);
    ASSERT_EQ(strip.height, 15);
    // Nine cells of 16 pixels fill the width of 144. The lower right corner of a cell must be
    // background, and more than two colours rule out an empty or a flat cell.
    for (int glyph = 0; glyph < 9; ++glyph) {
        EXPECT_EQ(strip.pixel(16 * glyph + 15, 14), lightGrey) << glyph;
        EXPECT_GT(colours(strip, 16 * glyph, 0, 16, 15).size(), 2u) << "glyph " << glyph << " is drawn";
    }

    Dib about(resourceBytes(513, RT_BITMAP));
    EXPECT_EQ(about.width, 210);
    EXPECT_EQ(about.height, 210);
    EXPECT_EQ(about.pixel(0, 209), lightGrey);

    std::vector<uint8_t> group = resourceBytes(506, RT_GROUP_ICON);
    // A 6-byte header and one 14-byte entry. The fixed offsets used below hold only for a group of
    // exactly one image.
    ASSERT_EQ(group.size(), 20u);
    EXPECT_EQ(group[4], 1) << "one image";
    EXPECT_EQ(group[6], 32);
    EXPECT_EQ(group[7], 32);
    // The entry names its image by the resource id in its last word, at offset 18, so the second
    // lookup depends on the first.
    std::vector<uint8_t> image = resourceBytes(group[18] | group[19] << 8, RT_ICON);
    // Compares against the low word of the entry's size field, which is enough for an image below
    // 64 KB.
    ASSERT_EQ(image.size(), static_cast<size_t>(group[14] | group[15] << 8));
    Dib icon(image);
    EXPECT_EQ(icon.width, 32);
    EXPECT_EQ(icon.height, 64) << "colours and mask";
    // Its colour rows come first, bottom row first: row 63 of the doubled height is the picture's bottom row.
    EXPECT_EQ(icon.pixel(0, 63), lightGrey) << "on grey";
}

} // namespace

namespace {

TEST(ViewerResources, PicturesLoadAsBitmapsAndIcon) {
    struct Size {
        WORD id;
        int width, height;
    };
    // The same pictures as above, now through the loading calls instead of the raw bytes: the
    // sizes must agree with the ones read from the headers, such as 6 * 28 = 168.
    for (Size s : {Size{507, 168, 28}, Size{508, 162, 28}, Size{513, 210, 210}, Size{515, 144, 15}}) {
        HBITMAP bitmap = LoadBitmap(0, MAKEINTRESOURCE(s.id));
        // Fatal, since the calls that follow need a valid handle.
        ASSERT_NE(bitmap, 0) << s.id;
        BITMAP info{};
        GetObject(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, s.width) << s.id;
        EXPECT_EQ(info.bmHeight, s.height) << s.id;
        DeleteObject(bitmap);
    }
    HICON icon = LoadIcon(0, MAKEINTRESOURCE(506));
    ASSERT_NE(icon, 0);
    HDC dc = CreateCompatibleDC(0);
    // A 32-bit canvas of the icon's size keeps the colours exact, so the comparison below needs no
    // tolerance.
    HBITMAP canvas = CreateBitmap(32, 32, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, canvas);
    EXPECT_TRUE(DrawIcon(dc, 0, 0, icon));
    // 192 is 0xC0, the light grey of the pictures. With equal channels it does not matter that a
    // COLORREF holds red in the low byte.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(192, 192, 192));
    // The canvas has to be deselected before it is deleted, because a bitmap cannot be deleted
    // while a device context holds it.
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    DestroyIcon(icon);
}

} // namespace
