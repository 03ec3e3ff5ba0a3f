// The system's icons, drawn as 32 x 32 pixel art in the colours of the desktop: a blank space is
// transparent, '#' black, 'w' white, '.' light grey, 'd' dark grey, 'n' navy, 'b' blue, 'r' red and 'y'
// yellow. Each is made into an icon on first use and shared from then on, as the original shares them.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/gdi/shared_icon.h"
#include "platform/user/system_icons.h"

namespace platform::user {
namespace {

// Turns character pictures into icon handles on demand. systemIcon maps a numeric resource name to
// a position in the pictures table; the first request for a position sends its picture through
// makeIcon, which asks colourOf for each character's colour, builds the mask and colour bits and
// hands both to CreateIcon. The handle is kept in a static array parallel to the table, so later
// requests skip the drawing. The side length below sizes the pictures, both bit buffers and the
// icon itself.
constexpr int side = 32;
// A picture's index plus this base is its resource number: index 0 answers to 32512 and index 3 to
// 32515. A picture inserted anywhere but at the end would shift the later ones to other names.
constexpr uintptr_t firstSystemIcon = 32512; // IDI_APPLICATION; the others follow in the order below

using Picture = std::array<const char*, side>;

// clang-format off
const Picture pictures[] = {
    // IDI_APPLICATION (32512)
    {
        "                                ",
        "                                ",
        "                                ",
        "  ############################  ",
        "  #....#nnnnnnnnnnnnnnnnnnnnn#d ",
        "  #.ww.#nnnnnnnnnnnnnnnnnnnnn#d ",
        "  #....#nnnnnnnnnnnnnnnnnnnnn#d ",
        "  #....#nnnnnnnnnnnnnnnnnnnnn#d ",
        "  ############################d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#d ",
        "  ############################d ",
        "    ddddddddddddddddddddddddddd ",
        "                                ",
        "                                ",
    },
    // IDI_HAND (32513)
    {
        "                                ",
        "                                ",
        "           ##########           ",
        "         ##rrrrrrrrrr##         ",
        "       ##rrrrrrrrrrrrrr##       ",
        "      ##rrrrrrrrrrrrrrrr##      ",
        "     ##rrrrrrrrrrrrrrrrrr##     ",
        "    ##rrrrrrrrrrrrrrrrrrrr##    ",
        "    #rrrrrrrrrrrrrrrrrrrrrr#    ",
        "   #rrrrwwwrrrrrrrrrrwwwrrrr#   ",
        "   #rrrrrwwwrrrrrrrrwwwrrrrr#   ",
        "  #rrrrrrrwwwrrrrrrwwwrrrrrrr#  ",
        "  #rrrrrrrrwwwrrrrwwwrrrrrrrr#  ",
        "  #rrrrrrrrrwwwrrwwwrrrrrrrrr#  ",
        "  #rrrrrrrrrrwwwwwwrrrrrrrrrr#  ",
        "  #rrrrrrrrrrrwwwwrrrrrrrrrrr#  ",
        "  #rrrrrrrrrrrwwwwrrrrrrrrrrr#  ",
        "  #rrrrrrrrrrwwwwwwrrrrrrrrrr#  ",
        "  #rrrrrrrrrwwwrrwwwrrrrrrrrr#  ",
        "  #rrrrrrrrwwwrrrrwwwrrrrrrrr#  ",
        "  #rrrrrrrwwwrrrrrrwwwrrrrrrr#  ",
        "   #rrrrrwwwrrrrrrrrwwwrrrrr#   ",
        "   #rrrrwwwrrrrrrrrrrwwwrrrr#   ",
        "    #rrwwwrrrrrrrrrrrrwwwrr#    ",
        "    ##rrrrrrrrrrrrrrrrrrrr##    ",
        "     ##rrrrrrrrrrrrrrrrrr##     ",
        "      ##rrrrrrrrrrrrrrrr##      ",
        "       ##rrrrrrrrrrrrrr##       ",
        "         ##rrrrrrrrrr##         ",
        "           ##########           ",
        "                                ",
        "                                ",
    },
    // IDI_QUESTION (32514)
    {
        "                                ",
        "                                ",
        "          ############          ",
        "        ##wwwwwwwwwwww##        ",
        "      ##wwwwwwwwwwwwwwww##      ",
        "     #wwwwwwbbbbbbwwwwwwww#     ",
        "    #wwwwwwbbbwwbbbwwwwwwww#    ",
        "   #wwwwwwwbbwwwwbbwwwwwwwww#   ",
        "   #wwwwwwwwwwwwwbbwwwwwwwww#   ",
        "  #wwwwwwwwwwwwwbbbwwwwwwwwww#  ",
        "  #wwwwwwwwwwwwbbbwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwbbbwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwbbwwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwbbwwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwbbwwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#  ",
        "   #wwwwwwwwwwwwwwwwwwwwwwww#   ",
        "   #wwwwwwwwwwwwwwwwwwwwwwww#   ",
        "    #wwwwwwwwwwwwwwwwwwwwww#    ",
        "     #wwwwwwwwwwwwwwwwwwww#     ",
        "      ##wwwwwwwwwwwwwwww##      ",
        "        #wwww#wwwwwwww##        ",
        "        #www##wwww####          ",
        "        #ww##                   ",
        "        #w##                    ",
        "        ###                     ",
        "        ##                      ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
    },
    // IDI_EXCLAMATION (32515)
    {
        "                                ",
        "                                ",
        "                                ",
        "               ##               ",
        "               ##               ",
        "              ####              ",
        "              #yy#              ",
        "             ##yy##             ",
        "             #yyyy#             ",
        "            ##yyyy##            ",
        "            #yyyyyy#            ",
        "           ##yy##yy##           ",
        "           #yyy##yyy#           ",
        "          #yyyy##yyyy#          ",
        "         ##yyyy##yyyy##         ",
        "         #yyyyy##yyyyy#         ",
        "        ##yyyyy##yyyyy##        ",
        "        #yyyyyy##yyyyyy#        ",
        "       ##yyyyyy##yyyyyy##       ",
        "       #yyyyyyy##yyyyyyy#       ",
        "      ##yyyyyyy##yyyyyyy##      ",
        "      #yyyyyyyy##yyyyyyyy#      ",
        "     ##yyyyyyyy##yyyyyyyy##     ",
        "    ##yyyyyyyyyyyyyyyyyyyy##    ",
        "    #yyyyyyyyyyyyyyyyyyyyyy#    ",
        "   ##yyyyyyyyyy##yyyyyyyyyy##   ",
        "   #yyyyyyyyyyy##yyyyyyyyyyy#   ",
        "  ##yyyyyyyyyyyyyyyyyyyyyyyy##  ",
        "  #yyyyyyyyyyyyyyyyyyyyyyyyyy#  ",
        " ############################## ",
        "                                ",
        "                                ",
    },
    // IDI_ASTERISK (32516)
    {
        "                                ",
        "                                ",
        "          ############          ",
        "        ##wwwwwwwwwwww##        ",
        "      ##wwwwwwwbbwwwwwww##      ",
        "     #wwwwwwwwwbbwwwwwwwww#     ",
        "    #wwwwwwwwwwwwwwwwwwwwww#    ",
        "   #wwwwwwwwwwbbbwwwwwwwwwww#   ",
        "   #wwwwwwwwwwwbbwwwwwwwwwww#   ",
        "  #wwwwwwwwwwwwbbwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwwbbwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwwbbwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwwbbwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwbbbbwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#  ",
        "  #wwwwwwwwwwwwwwwwwwwwwwwwww#  ",
        "   #wwwwwwwwwwwwwwwwwwwwwwww#   ",
        "   #wwwwwwwwwwwwwwwwwwwwwwww#   ",
        "    #wwwwwwwwwwwwwwwwwwwwww#    ",
        "     #wwwwwwwwwwwwwwwwwwww#     ",
        "      ##wwwwwwwwwwwwwwww##      ",
        "        #wwww#wwwwwwww##        ",
        "        #www##wwww####          ",
        "        #ww##                   ",
        "        #w##                    ",
        "        ###                     ",
        "        ##                      ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
    },
};
// clang-format on

constexpr size_t iconCount = sizeof pictures / sizeof pictures[0];

// Gives the colour as 0xRRGGBB, red in the high byte; makeIcon stores the bytes the other way
// round. Transparency is not decided here but in the mask, so a new letter needs a case here and
// no change in makeIcon.
uint32_t colourOf(char c) {
    switch (c) {
    case 'w':
        return 0xFFFFFF;
    case '.':
        return 0xC0C0C0;
    case 'd':
        return 0x808080;
    case 'n':
        return 0x000080;
    case 'b':
        return 0x0000FF;
    case 'r':
        return 0xFF0000;
    case 'y':
        return 0xFFFF00;
    // A letter with no case above also ends here, so a mistyped character in a picture shows as an
    // opaque black pixel.
    default: // black, and the black colour bits under transparent pixels
        return 0;
    }
}

// CreateIcon's rows: the mask at 1 bit and the colours at 32 bits a pixel, each row an even byte count.
HICON makeIcon(const Picture& picture) {
    // Mask rows are rounded up to whole 16-bit words: (32 + 15) / 16 * 2 gives 4 bytes. A width of
    // 33 would give 48 / 16 * 2 = 6 bytes, not the 5 that hold its bits. Colour rows take 4 bytes
    // a pixel, here 128, and so are even at whatever width.
    constexpr size_t maskRow = (side + 15) / 16 * 2, colourRow = side * 4;
    // A zero mask bit means opaque, so the loop sets bits only for blanks. The fourth byte of each
    // colour pixel keeps the zero it gets here.
    std::vector<uint8_t> mask(maskRow * side, 0), colours(colourRow * side, 0);
    // Each row string must hold 32 characters, since x runs over the full side without looking for
    // a terminator. The compiler reports neither a short row nor a missing one, which would leave
    // a null pointer in the array.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            char c = picture[y][x];
            // The leftmost pixel is the highest bit of its byte: x = 10 falls in byte 10 / 8 = 1,
            // at bit 0x80 >> 2 = 0x20. A set bit keeps the background, and the colour is then
            // combined with it by exclusive or, so a transparent pixel must also be black or it
            // would invert what lies behind.
            if (c == ' ') mask[y * maskRow + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            uint32_t rgb = colourOf(c);
            uint8_t* pixel = &colours[y * colourRow + x * 4];
            // Blue goes first, then green, then red, the byte order of 32-bit Windows bitmaps.
            // Navy, 0x000080, becomes 80 00 00 00 and red, 0xFF0000, becomes 00 00 FF 00.
            pixel[0] = rgb & 0xFF;
            pixel[1] = (rgb >> 8) & 0xFF;
            pixel[2] = (rgb >> 16) & 0xFF;
        }
    // The 1 and 32 are the planes and bits a pixel of the colour buffer. The mask goes before the
    // colours, and swapping the two would still compile, as both are byte pointers.
    return CreateIcon(0, side, side, 1, 32, mask.data(), colours.data());
}

} // namespace

// Only the number inside the name counts. A null name reads as 0, falls below the range and gives
// 0.
HICON systemIcon(LPCSTR name) {
    static HICON made[iconCount] = {};
    if (!IS_INTRESOURCE(name)) return 0;
    uintptr_t id = reinterpret_cast<uintptr_t>(name);
    // The end is exclusive: five pictures make 32512 + 4 = 32516 the last number accepted. The
    // count comes from the table, so a picture added at its end widens the range by itself.
    if (id < firstSystemIcon || id >= firstSystemIcon + iconCount) return 0;
    HICON& icon = made[id - firstSystemIcon];
    // Zero marks a slot not yet filled. If making the icon gives 0, the slot still reads as empty
    // and the next call tries again.
    if (!icon) {
        icon = makeIcon(pictures[id - firstSystemIcon]);
        // Marked as shared before a caller has seen the handle.
        platform::gdi::shareIcon(icon);
    }
    return icon;
}

} // namespace platform::user
