// The viewer's resources, read back through the kernel from the table the build linked into this test:
// the commands' menus, keys and help texts, the dialog templates item by item, and the pictures.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "tests/resources/resource_reader.h"

namespace {

using Lines = std::vector<std::string>;

// Pads to eight digits, so styles in the expected lines need their leading zeros. The ten
// characters and the NUL fit the buffer.
std::string hex(uint32_t v) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%08X", v);
    return s;
}

// ---- Menus ----

void menuLines(ByteReader& r, const std::string& indent, Lines& lines) {
    // One pass reads one item. A popup's own items follow it directly in the stream, so the same
    // reader is handed down, and each level ends at the item that carries MF_END.
    while (true) {
        uint32_t flags = r.u16();
        // A popup entry stores no id word. Reading one would swallow the first two bytes of its
        // text and shift everything after it.
        uint32_t id = flags & MF_POPUP ? 0 : r.u16();
        std::string text = r.text();
        std::string line = indent;
        if (flags & MF_POPUP)
            line += "POPUP " + text;
        else if (id == 0 && text.empty())
            line += "SEPARATOR";
        else
            line += std::to_string(id) + " " + text;
        if (flags & MF_GRAYED) line += " (grayed)";
        lines.push_back(line);
        // Must come before the test of MF_END: the last popup of a level carries that flag itself,
        // and its items still have to be read. &Help, the last popup of menu 800, would otherwise
        // lose About and Help.
        if (flags & MF_POPUP) menuLines(r, indent + "  ", lines);
        if (flags & MF_END) return;
    }
}

Lines menu(WORD id) {
    std::vector<uint8_t> bytes = resourceBytes(id, RT_MENU);
    ByteReader r{bytes};
    // Two zero words open the template; the items start right after them.
    EXPECT_EQ(r.u32(), 0u) << "version and header size";
    Lines lines;
    menuLines(r, "", lines);
    // The walk ends on flags, not on the size, so this shows that no bytes are left over behind
    // the last item.
    EXPECT_EQ(r.at, bytes.size());
    return lines;
}

TEST(ViewerResources, MenusHoldTheCommandsWithTheirTextsAndIds) {
    EXPECT_EQ(menu(500), (Lines{"751 &Cascade", "752 &Tile", "753 Arrange &Icons"}));
    // Two spaces of indent stand for one popup level. The tab between text and key is part of the
    // stored text, and "(grayed)" is added from the flags.
    EXPECT_EQ(menu(800), (Lines{
                             "POPUP &File",
                             "  802 &Open\tCtrl+O",
                             "  803 &Close\tCtrl+F4 (grayed)",
                             "  SEPARATOR",
                             "  804 &Edit File\tCtrl+E (grayed)",
                             "  SEPARATOR",
                             "  805 E&xit\tAlt+F4",
                             "POPUP &Edit",
                             "  807 &Copy\tCtrl+C (grayed)",
                             "  SEPARATOR",
                             "  808 &Goto Line (grayed)",
                             "POPUP &Search",
                             "  810 Find\tCtrl+F (grayed)",
                             "  811 Find Next\tF3 (grayed)",
                             "  812 Find Prev\tAlt+F3 (grayed)",
                             "POPUP &Options",
                             "  814 Configuration...\tAlt+C",
                             "  815 Font...",
                             "POPUP &Help",
                             "  817 About",
                             "  818 Help\tF1",
                         }));
}

// ---- Accelerators ----

Lines accelerators(WORD id) {
    std::vector<uint8_t> bytes = resourceBytes(id, RT_ACCELERATOR);
    // An entry is five packed bytes: flags, then key and command as little-endian words. The loop
    // below indexes without a check and relies on whole entries.
    EXPECT_EQ(bytes.size() % 5, 0u);
    Lines lines;
    for (size_t at = 0; at < bytes.size(); at += 5) {
        uint8_t flags = bytes[at];
        int key = bytes[at + 1] | bytes[at + 2] << 8;
        int command = bytes[at + 3] | bytes[at + 4] << 8;
        EXPECT_TRUE(flags & FVIRTKEY);
        // The high bit closes the table. It has to be set on the last entry and clear on the ones
        // before, so both directions are compared.
        EXPECT_EQ((flags & 0x80) != 0, at + 5 == bytes.size()) << "only the last entry is marked";
        // Modifiers are named in the fixed order Ctrl, Alt, Shift, whatever the order of the bits.
        std::string name = (flags & FCONTROL ? "Ctrl+" : "") + std::string(flags & FALT ? "Alt+" : "") +
                           (flags & FSHIFT ? "Shift+" : "");
        // Virtual keys 0x70 to 0x87 are F1 to F24: 0x73 - 0x6F gives F4. Other keys are printed as
        // their code, which for letters and digits is the ASCII character.
        name += key >= 0x70 && key <= 0x87 ? "F" + std::to_string(key - 0x6F) : std::string(1, char(key));
        lines.push_back(name + " " + std::to_string(command));
    }
    return lines;
}

TEST(ViewerResources, AcceleratorTablesBindTheKeys) {
    // Table 2000 must start with the same ten bindings in the same order as table 501. The four
    // further keys are therefore appended to a copy; Alt+N and F7 share command 2001.
    Lines common = {"Ctrl+O 802", "Ctrl+F4 803", "Ctrl+E 804", "Alt+F4 805", "Ctrl+C 807",
                    "Ctrl+F 810", "F3 811",      "Alt+F3 812", "Alt+C 814",  "F1 818"};
    EXPECT_EQ(accelerators(501), common);
    Lines inForce = common;
    inForce.insert(inForce.end(), {"Alt+S 810", "Alt+N 2001", "F7 2001", "Alt+P 2002"});
    EXPECT_EQ(accelerators(2000), inForce);
    // Loads the table through the accelerator call too, since the checks above read only its raw
    // bytes.
    HACCEL table = LoadAccelerators(0, MAKEINTRESOURCE(2000));
    EXPECT_NE(table, 0);
    FreeResource(table);
}

// ---- Help texts ----

TEST(ViewerResources, HelpTextsAreKeyedByCommandId) {
    struct Help {
        UINT id;
        const char* text;
    };
    // The texts are compared byte for byte, so a change of wording in the resources has to be made
    // here as well.
    for (const Help& h :
         {Help{802, "Open a File"}, Help{803, "Close FIle"}, Help{804, "Start editor with this file"},
          Help{805, "Leave"}, Help{807, "Copy selected text to clipboard"}, Help{808, "Goto line number"},
          Help{810, "Find specified string"}, Help{811, "Find next occurence of search string"},
          Help{812, "Find previous occurence of search string"}, Help{814, "Choose Rova Varuer options"},
          Help{815, "Choose a font"}, Help{817, "About the Rova Varuer"}, Help{818, "Help"},
          Help{751, "Cascade MDI Child Windows"}, Help{752, "Tile MDI Child Windows"},
          Help{753, "Arrange Iconized MDI Child Windows"}}) {
        char buffer[200];
        // LoadString returns the length without the terminator, which is why strlen is the
        // expected value.
        EXPECT_EQ(LoadString(0, h.id, buffer, sizeof buffer), static_cast<int>(std::strlen(h.text))) << h.id;
        EXPECT_STREQ(buffer, h.text);
    }
    char buffer[200];
    // 2001 and 2002 are commands of accelerator table 2000 without a help text; 806 and 809 are
    // gaps in the numbering of the menu. An absent string gives length 0.
    for (UINT none : {2001u, 2002u, 806u, 809u})
        EXPECT_EQ(LoadString(0, none, buffer, sizeof buffer), 0) << none;
}

// ---- Dialogs ----

// The header as one line, then one line per item: id, class, text, position, size and style.
Lines dialog(WORD id) {
    std::vector<uint8_t> bytes = resourceBytes(id, RT_DIALOG);
    ByteReader r{bytes};
    uint32_t style = r.u32();
    // The item count is a single byte in this template format, and the coordinates follow it
    // without padding.
    uint32_t count = r.u8();
    // Declarators in one declaration are evaluated from left to right, so the four reads keep the
    // order of the fields.
    int x = r.i16(), y = r.i16(), cx = r.i16(), cy = r.i16();
    EXPECT_EQ(r.u8(), 0u) << "no menu";
    EXPECT_EQ(r.text(), "") << "no class";
    std::string caption = r.text();
    // Point size and face name are stored only when this style bit is set. The two reads below
    // take them for granted, and a template without the bit would be misread from here on.
    EXPECT_TRUE(style & 0x40) << "DS_SETFONT";
    uint32_t points = r.u16();
    std::string face = r.text();
    Lines lines{hex(style) + " \"" + caption + "\" " + std::to_string(points) + " \"" + face + "\" at " +
                std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(cx) + "x" +
                std::to_string(cy)};
    // Indexed by the class code minus 0x80, so the order of the names is fixed by the format.
    static const char* const classNames[] = {"button", "edit", "static", "listbox", "scrollbar", "combobox"};
    for (uint32_t i = 0; i < count; ++i) {
        int ix = r.i16(), iy = r.i16(), icx = r.i16(), icy = r.i16();
        // Read as signed so that 0xFFFF, the id of the static labels, prints as -1.
        int itemId = r.i16();
        uint32_t itemStyle = r.u32();
        std::string cls;
        // Looks at the next byte without consuming it. With the high bit set it is a one-byte
        // class code, 0x81 giving "edit"; otherwise it is already the first letter of a class name
        // and must stay for text().
        if (bytes.at(r.at) >= 0x80)
            cls = classNames[r.u8() - 0x80];
        else
            cls = r.text();
        std::string text = r.text();
        // A length of zero also means that there are no extra bytes to skip before the next item.
        EXPECT_EQ(r.u8(), 0u) << "no creation data";
        lines.push_back(std::to_string(itemId) + " " + cls + " \"" + text + "\" " + std::to_string(ix) + "," +
                        std::to_string(iy) + " " + std::to_string(icx) + "x" + std::to_string(icy) + " " +
                        hex(itemStyle));
    }
    EXPECT_EQ(r.at, bytes.size());
    return lines;
}

TEST(ViewerResources, ConfigurationDialogTemplate) {
    // Items are expected in template order, so moving one fails the test even if its own fields
    // are unchanged. Positions and sizes are in dialog units, not pixels.
    EXPECT_EQ(dialog(502), (Lines{
                               "0x80C800C0 \"Configuration\" 8 \"MS Sans Serif\" at 23,45 243x184",
                               "102 zCheckBox3dClass \"Open Windows Maximised\" 9,5 107x12 0x50010143",
                               "103 zCheckBox3dClass \"Restore On DropFIle\" 9,23 107x12 0x50010143",
                               "104 zCheckBox3dClass \"Add vertical scroll bar\" 9,41 86x12 0x50010143",
                               "105 zCheckBox3dClass \"Add horizontal scroll bar\" 9,58 99x12 0x50010143",
                               "-1 zStatTxt3dClass \"Offset for Found Line\" 9,94 74x12 0x50000160",
                               "100 edit \"\" 92,92 31x14 0x50810080",
                               "-1 zStatTxt3dClass \"Editor:\" 9,118 25x12 0x50000160",
                               "101 edit \"\" 38,118 201x14 0x50810080",
                               "1 zBmpBtnClass \"OK\" 46,150 61x30 0x50019542",
                               "2 zBmpBtnClass \"CANCEL\" 144,150 61x30 0x50019542",
                           }));
}

TEST(ViewerResources, FindGoToLineAndAboutDialogTemplates) {
    // The & in the captions marks the mnemonic letter and is stored as part of the text.
    EXPECT_EQ(dialog(503), (Lines{
                               "0x80C800C0 \"Find\" 8 \"MS Sans Serif\" at 23,45 209x91",
                               "-1 zStatTxt3dClass \"Find What:\" 7,7 35x10 0x50000160",
                               "106 edit \"\" 44,7 105x14 0x50810080",
                               "107 zCheckBox3dClass \"Match &Case\" 10,42 68x12 0x50010143",
                               "108 zCheckBox3dClass \"&Regular Expressions\" 10,58 73x12 0x50010143",
                               "111 zGroupBox3dClass \"Direction\" 91,36 63x37 0x50000F40",
                               "109 zRadioBtn3dClass \"&Up\" 94,57 26x12 0x50010149",
                               "110 zRadioBtn3dClass \"&Down\" 122,57 30x12 0x50010149",
                               "1 zBmpBtnClass \"OK\" 166,9 39x30 0x50019542",
                               "2 zBmpBtnClass \"CANCEL\" 166,55 39x30 0x50019542",
                           }));
    EXPECT_EQ(dialog(504), (Lines{
                               "0x80C800C0 \"Go To Line\" 8 \"MS Sans Serif\" at 15,28 185x48",
                               "-1 zStatTxt3dClass \"Line Number:\" 3,16 50x10 0x50000160",
                               "112 edit \"\" 56,15 51x12 0x50810080",
                               "1 zBmpBtnClass \"OK\" 130,2 50x21 0x50019942",
                               "2 zBmpBtnClass \"CANCEL\" 130,26 49x20 0x50019942",
                           }));
    EXPECT_EQ(dialog(505), (Lines{
                               "0x80C800C0 \"About Orvane Rova Varuer\" 8 \"Helv\" at 15,28 217x229",
                               "-1 zStatTxt3dClass \"Multiple Rova Varuer\" 35,3 146x16 0x50000161",
                               "1 zBmpBtnClass \"OK\" 89,193 39x30 0x50019542",
                           }));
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
