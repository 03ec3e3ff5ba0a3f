// Fonts and text: matching logical fonts to installed faces, metrics that agree with what TextOut draws,
// the glyph cache, alignment, DrawText, tabs and grayed text.
#include <cstring>

#include "platform/gdi/handle_table.h"
#include "tests/platform/gdi/gdi_fixture.h"

using platform::testing::MemoryCanvas;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Owns the font handle and deletes it at the end of the scope. A font that is still selected
// cannot be deleted, so the tests select a stock font before the scope ends.
struct Font {
    explicit Font(HFONT h) : handle(h) {}
    ~Font() { DeleteObject(handle); }
    HFONT handle;
};

std::string faceOf(HDC dc) {
    char name[LF_FACESIZE] = {};
    // This reads the face that was actually chosen for the DC, which may differ from the name
    // asked for in CreateFont.
    GetTextFace(dc, sizeof name, name);
    return name;
}

// The box of pixels that differ from the background colour.
RECT changedBox(const MemoryCanvas& c, int width, int height, COLORREF background) {
    // The box starts inside out, so the first differing pixel sets all four edges. If nothing
    // differs, right and bottom stay at -1.
    RECT box{32767, 32767, -1, -1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (c.at(x, y) != background) {
                box.left = std::min<int16_t>(box.left, static_cast<int16_t>(x));
                box.top = std::min<int16_t>(box.top, static_cast<int16_t>(y));
                // Right and bottom are exclusive, hence the added one: a single pixel at x = 4
                // gives left 4 and right 5.
                box.right = std::max<int16_t>(box.right, static_cast<int16_t>(x + 1));
                box.bottom = std::max<int16_t>(box.bottom, static_cast<int16_t>(y + 1));
            }
    return box;
}

TEST(Text, OpaqueTextFillsExactlyTheBoxThatGetTextExtentReports) {
    // Descenders, a capital and a tall bar reach the upper and lower parts of the cell, where a
    // wrong height would show.
    const char* text = "Wijg Qy_|";
    HFONT fonts[] = {
        static_cast<HFONT>(GetStockObject(SYSTEM_FONT)),
        static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT)),
        static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT)),
        CreateFont(-20, 0, 0, 0, FW_NORMAL, 1, 1, 1, 0, 0, 0, 0, FF_ROMAN, "Times New Roman"),
        CreateFont(30, 12, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New"),
    };
    for (HFONT font : fonts) {
        MemoryCanvas c(300, 60);
        SelectObject(c.dc(), font);
        // Red on a white canvas makes each painted background pixel differ from an untouched one,
        // so the box of changes is the box that was painted.
        SetBkColor(c.dc(), kRed);
        // The low word holds the width and the high word the height.
        DWORD extent = GetTextExtent(c.dc(), text, static_cast<int>(std::strlen(text)));
        TEXTMETRIC tm{};
        GetTextMetrics(c.dc(), &tm);
        EXPECT_EQ(HIWORD(extent), tm.tmHeight);
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
        TextOut(c.dc(), 7, 5, text, static_cast<int>(std::strlen(text)));
        RECT box = changedBox(c, 300, 60, kWhite);
        EXPECT_EQ(box.left, 7) << faceOf(c.dc());
        EXPECT_EQ(box.top, 5) << faceOf(c.dc());
        EXPECT_EQ(box.right, 7 + LOWORD(extent)) << faceOf(c.dc());
        EXPECT_EQ(box.bottom, 5 + HIWORD(extent)) << faceOf(c.dc());
        // Every pixel of the box was painted: none of the white underneath shows.
        int white = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                white += c.at(x, y) == kWhite;
        EXPECT_EQ(white, 0) << faceOf(c.dc());
        // The two created fonts are deleted after the loop and must not be selected anywhere by
        // then.
        SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
    }
    // Only the last two entries were created here; the first three are stock fonts.
    DeleteObject(fonts[3]);
    DeleteObject(fonts[4]);
}

TEST(Text, TransparentTextLeavesTheBackgroundAndMatchesOpaqueTextOverTheSameColour) {
    const char* text = "Cached cells, cached glyphs: 0123";
    int n = static_cast<int>(std::strlen(text));
    MemoryCanvas opaque(400, 20, kWhite);
    SelectObject(opaque.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    SetBkColor(opaque.dc(), RGB(0, 0, 255));
    SetTextColor(opaque.dc(), RGB(255, 255, 0));
    // The first column after the text, with the text starting at x = 3.
    int right = 3 + LOWORD(GetTextExtent(opaque.dc(), text, n));
    for (int pass = 0; pass < 2; ++pass) { // the second pass draws from the cache
        // The transparent canvas is new in each pass, because text drawn without a background
        // would otherwise lie on top of the earlier text. The opaque text paints over itself.
        MemoryCanvas transparent(400, 20, RGB(0, 0, 255));
        SelectObject(transparent.dc(), GetStockObject(SYSTEM_FIXED_FONT));
        SetTextColor(transparent.dc(), RGB(255, 255, 0));
        SetBkMode(transparent.dc(), TRANSPARENT);
        TextOut(opaque.dc(), 3, 2, text, n);
        TextOut(transparent.dc(), 3, 2, text, n);
        int differing = 0;
        int ink = 0;
        // The text starts at y = 2 and the cell is 16 high, so rows 2 to 17 hold all of it.
        for (int y = 2; y < 18; ++y)
            for (int x = 3; x < right; ++x) {
                differing += opaque.at(x, y) != transparent.at(x, y);
                ink += transparent.at(x, y) != RGB(0, 0, 255);
            }
        // Blended edge pixels must also match, so mixing text with the background colour has to
        // give the same result as mixing it with equal pixels already there.
        EXPECT_EQ(differing, 0);
        // Two blank canvases would also agree, so a fair amount of ink is required.
        EXPECT_GT(ink, 100);
        EXPECT_EQ(transparent.at(right, 2), RGB(0, 0, 255));
        SelectObject(transparent.dc(), GetStockObject(SYSTEM_FONT));
    }
}

TEST(Text, LogicalFontsMapToTheBaselineFaces) {
    struct Case {
        const char* face;
        BYTE pitchAndFamily;
        int weight;
        const char* expectedFace;
        bool fixed;
        int expectedWeight;
    };
    // Known old names have fixed substitutes. For an unknown name the family decides: FF_ROMAN
    // gives the serif face, and no family gives the sans face. "System" comes out bold although
    // normal weight is asked for.
    const Case cases[] = {
        {"Fixedsys", FIXED_PITCH, FW_NORMAL, "DejaVu Sans Mono", true, FW_NORMAL},
        {"", FIXED_PITCH | FF_MODERN, FW_NORMAL, "DejaVu Sans Mono", true, FW_NORMAL},
        {"MS Sans Serif", VARIABLE_PITCH, FW_NORMAL, "Liberation Sans", false, FW_NORMAL},
        {"Helv", 0, FW_NORMAL, "Liberation Sans", false, FW_NORMAL},
        {"System", 0, FW_NORMAL, "Liberation Sans", false, FW_BOLD},
        {"Tms Rmn", 0, FW_NORMAL, "Liberation Serif", false, FW_NORMAL},
        {"DejaVu Serif", 0, FW_BOLD, "DejaVu Serif", false, FW_BOLD},
        {"No Such Face At All", 0, FW_NORMAL, "Liberation Sans", false, FW_NORMAL},
        {"No Such Face At All", FF_ROMAN, FW_NORMAL, "Liberation Serif", false, FW_NORMAL},
    };
    for (const Case& k : cases) {
        // Created inside the loop body, so each font is deleted at the end of its own turn.
        Font font(CreateFont(16, 0, 0, 0, k.weight, 0, 0, 0, 0, 0, 0, 0, k.pitchAndFamily, k.face));
        MemoryCanvas c(100, 20);
        SelectObject(c.dc(), font.handle);
        TEXTMETRIC tm{};
        GetTextMetrics(c.dc(), &tm);
        EXPECT_EQ(faceOf(c.dc()), k.expectedFace) << k.face;
        // The flag works against its name: the bit is set for variable pitch and clear for fixed
        // pitch, hence the comparison with 0.
        EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, k.fixed) << k.face;
        EXPECT_EQ(tm.tmWeight, k.expectedWeight) << k.face;
        EXPECT_EQ(tm.tmHeight, 16) << k.face; // a positive height is the cell height
        TextOut(c.dc(), 0, 0, "Ink", 3);
        // The canvas has 2000 pixels, and those no longer white are the ink.
        EXPECT_GT(100 * 20 - c.countOf(kWhite), 0) << k.face;
        // Without this the font would still be selected when its owner tries to delete it.
        SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
    }
}

TEST(Text, StockFontsHaveTheSizesOfTheEra) {
    MemoryCanvas c(10, 10);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(c.dc(), &tm);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    // In a fixed-pitch font the narrowest and the widest letters advance equally.
    EXPECT_EQ(LOWORD(GetTextExtent(c.dc(), "iiii", 4)), LOWORD(GetTextExtent(c.dc(), "WWWW", 4)));
    int widths[3] = {};
    // Both ends of the character range count, so 'a' to 'c' fills all three entries.
    GetCharWidth(c.dc(), 'a', 'c', widths);
    EXPECT_EQ(widths[0], 8);
    EXPECT_EQ(widths[2], 8);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
    GetTextMetrics(c.dc(), &tm);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    // Nonzero means proportional, the reverse of what the flag's name suggests.
    EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
}

TEST(Text, NegativeHeightIsTheCharacterHeight) {
    // A 12-point font record at 96 dots per inch.
    Font font(CreateFont(-(96 * 120 / 720), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Serif"));
    MemoryCanvas c(10, 10);
    SelectObject(c.dc(), font.handle);
    TEXTMETRIC tm{};
    GetTextMetrics(c.dc(), &tm);
    // The internal leading is the part of the cell above the character height. The request was 96
    // * 120 / 720 = 16, so the cell less its leading is 16, while the cell itself may be taller.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 16);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
}

TEST(Text, BytesAreWindows1252) {
    MemoryCanvas euro(20, 20);
    MemoryCanvas unassigned(20, 20);
    MemoryCanvas e(20, 20);
    TextOut(euro.dc(), 0, 0, "\x80", 1);
    TextOut(unassigned.dc(), 0, 0, "\x81", 1);
    TextOut(e.dc(), 0, 0, "\xE9", 1); // e acute
    // In Windows-1252 0x80 is the euro sign and 0x81 is unassigned. Read as Latin-1 both would be
    // control codes and could look the same.
    EXPECT_NE(euro.picture(), unassigned.picture());
    EXPECT_NE(euro.picture(), e.picture());
    EXPECT_GT(20 * 20 - e.countOf(kWhite), 0);
}

TEST(Text, AlignmentAndTheCurrentPosition) {
    MemoryCanvas c(200, 40);
    DWORD extent = GetTextExtent(c.dc(), "Right", 5);
    // The point given to TextOut is now the lower right corner of the text, so the box has to end
    // at (150, 30) and extend left by the measured width.
    SetTextAlign(c.dc(), TA_RIGHT | TA_BOTTOM);
    TextOut(c.dc(), 150, 30, "Right", 5);
    RECT box = changedBox(c, 200, 40, kWhite);
    EXPECT_EQ(box.right, 150);
    EXPECT_EQ(box.left, 150 - LOWORD(extent));
    EXPECT_EQ(box.bottom, 30);
    // This replaces the earlier alignment. TextOut now ignores its own coordinates, starts at the
    // current position and moves it on by the width of the text.
    SetTextAlign(c.dc(), TA_UPDATECP);
    MoveTo(c.dc(), 10, 0);
    TextOut(c.dc(), 0, 0, "ab", 2);
    EXPECT_EQ(LOWORD(GetCurrentPosition(c.dc())), 10 + LOWORD(GetTextExtent(c.dc(), "ab", 2)));
}

TEST(Text, ExtTextOutFillsItsRectangleAndClipsToIt) {
    MemoryCanvas c(100, 30);
    SetBkColor(c.dc(), kRed);
    // ETO_OPAQUE fills the rectangle even in transparent mode, so the red here comes from that
    // flag alone.
    SetBkMode(c.dc(), TRANSPARENT);
    RECT r{10, 5, 40, 25};
    // The text starts inside the rectangle and is too long for it. The changed box equals the
    // rectangle only if the fill covers all of it and the text is cut at its edge.
    ExtTextOut(c.dc(), 12, 7, ETO_OPAQUE | ETO_CLIPPED, &r, "A long line of text", 19, nullptr);
    RECT box = changedBox(c, 100, 30, kWhite);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 5);
    EXPECT_EQ(box.right, 40);
    EXPECT_EQ(box.bottom, 25);
    // The given distances replace the glyphs' own widths, so the painted background of two
    // characters ends at 20 + 20 = 40.
    const int dx[] = {20, 20};
    MemoryCanvas spaced(100, 30);
    SetBkColor(spaced.dc(), kRed);
    ExtTextOut(spaced.dc(), 0, 0, 0, nullptr, "ab", 2, dx);
    EXPECT_EQ(changedBox(spaced, 100, 30, kWhite).right, 40);
}

TEST(Text, UnderlineRunsAcrossTheWholeRun) {
    Font font(CreateFont(20, 0, 0, 0, FW_NORMAL, 0, 1, 0, 0, 0, 0, 0, 0, "Liberation Sans"));
    MemoryCanvas c(100, 30);
    SelectObject(c.dc(), font.handle);
    SetBkMode(c.dc(), TRANSPARENT);
    TextOut(c.dc(), 0, 0, "a b", 3);
    int width = LOWORD(GetTextExtent(c.dc(), "a b", 3));
    bool solidRow = false;
    // Looks for one row that is black over the full width. The letters alone cannot give that
    // because of the space between them, so only an underline that also runs below the space will
    // do.
    for (int y = 0; y < 20 && !solidRow; ++y) {
        int black = 0;
        for (int x = 0; x < width; ++x)
            black += c.at(x, y) == RGB(0, 0, 0);
        solidRow = black == width;
    }
    EXPECT_TRUE(solidRow);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
}

TEST(DrawText, MeasuresAlignsAndBreaksLines) {
    MemoryCanvas c(200, 100);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    RECT calc{0, 0, 0, 0};
    // With DT_CALCRECT nothing is drawn: the rectangle is set to the measured size and the height
    // is returned. Five characters of 8 pixels make 40.
    EXPECT_EQ(DrawText(c.dc(), "Hello", -1, &calc, DT_CALCRECT | DT_SINGLELINE), 16);
    EXPECT_EQ(calc.right, 40);
    EXPECT_EQ(calc.bottom, 16);
    RECT centred{0, 0, 200, 100};
    DrawText(c.dc(), "Hello", 5, &centred, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT box = changedBox(c, 200, 100, kWhite);
    // A 40 x 16 text centred in 200 x 100 takes columns 80 to 120 and rows 42 to 58. The ink may
    // be smaller than its cells, hence the inequalities.
    EXPECT_GE(box.left, 80);
    EXPECT_LE(box.right, 120);
    EXPECT_GE(box.top, 42);
    EXPECT_LE(box.bottom, 58);
    RECT narrow{0, 0, 50, 100};
    // Six characters fit into 50 pixels. "one two" needs 7 x 8 = 56, so every word gets its own
    // line, and 3 x 16 = 48.
    EXPECT_EQ(DrawText(c.dc(), "one two three", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 48);
    // The width shrinks from 50 to the widest line, "three", with 5 x 8 = 40.
    EXPECT_EQ(narrow.right, 40);
    RECT word{0, 0, 30, 100}; // a word wider than the line is broken between characters
    // Three characters fit into 30 pixels, so the lines are "abc", "def" and "gh", again 48 high.
    EXPECT_EQ(DrawText(c.dc(), "abcdefgh", -1, &word, DT_CALCRECT | DT_WORDBREAK), 48);
}

TEST(DrawText, PrefixesUnderlineTheMnemonicAndAreNotShown) {
    MemoryCanvas plain(100, 20);
    MemoryCanvas prefixed(100, 20);
    SelectObject(plain.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    SelectObject(prefixed.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    RECT r{0, 0, 100, 20};
    DrawText(plain.dc(), "File", -1, &r, DT_SINGLELINE);
    DrawText(prefixed.dc(), "&File", -1, &r, DT_SINGLELINE);
    EXPECT_NE(plain.picture(), prefixed.picture());
    int differing = 0;
    // The first cell is 8 wide, so the comparison starts at the second letter. A visible ampersand
    // would shift the rest and make it differ.
    for (int y = 0; y < 20; ++y)
        for (int x = 8; x < 100; ++x)
            differing += plain.at(x, y) != prefixed.at(x, y);
    EXPECT_EQ(differing, 0); // only the F is underlined
    // The canvas draws into a bitmap whose surface also keeps a record of the texts. That record
    // has to hold the text as shown, without the ampersand.
    auto* bitmap = platform::gdi::find<platform::gdi::BitmapObject>(prefixed.bitmap());
    ASSERT_FALSE(bitmap->surface.textRuns.empty());
    EXPECT_EQ(bitmap->surface.textRuns.back().text, "File");
    MemoryCanvas doubled(100, 20);
    SelectObject(doubled.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    RECT d{0, 0, 0, 0};
    DrawText(doubled.dc(), "a&&b", -1, &d, DT_CALCRECT | DT_SINGLELINE);
    // A doubled ampersand stands for one visible character, so "a&b" measures 3 x 8 = 24.
    EXPECT_EQ(d.right, 24);
}

TEST(TabbedText, TabsAdvanceToTheStops) {
    MemoryCanvas c(300, 20);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    const int stops[] = {50};
    // The "a" ends at 8, the tab moves on to 50, and "bb" adds 16.
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(c.dc(), "a\tbb", 4, 1, stops)), 50 + 16);
    // With no stops given they lie 8 average characters apart, here 8 x 8 = 64.
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(c.dc(), "a\tb", 3, 0, nullptr)), 64 + 8);
    const int list[] = {20, 30};
    // The tabs lead to 20 and then to 30, and "c" ends at 38. No stop is left after that, so the
    // last tab counts as 8 pixels: 46, and "d" ends at 54.
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(c.dc(), "a\tb\tc\td", 7, 2, list)), 30 + 8 + 8 + 8);
    SetBkColor(c.dc(), kRed); // the whole run's box shows, gaps of tabs included
    // The last argument is the origin of the stops. Equal to the starting x, it puts the stop at 5
    // + 50, and the returned width is 50 + 8 = 58.
    LONG drawn = TabbedTextOut(c.dc(), 5, 0, "a\tb", 3, 1, stops, 5);
    EXPECT_EQ(LOWORD(drawn), 58);
    EXPECT_EQ(changedBox(c, 300, 20, kWhite).right, 5 + 58);
}

TEST(GrayString, DrawsInTheGrayTextColourOverTheBackground) {
    MemoryCanvas c(100, 20, RGB(192, 192, 192));
    SelectObject(c.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    // Without an output function the data argument is taken as the text itself, and a count of 0
    // leaves its length to be measured.
    EXPECT_TRUE(GrayString(c.dc(), 0, nullptr, reinterpret_cast<LPARAM>("Gray"), 0, 2, 2, 0, 0));
    // Ink lies between the gray text colour and the light grey under it: nothing black, no background.
    int changed = 0;
    int outside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) {
            COLORREF p = c.at(x, y);
            changed += p != RGB(192, 192, 192);
            // Both limits are allowed: 128 is the gray text colour and 192 the canvas. The colours
            // concerned are neutral greys, so the red channel is enough to compare.
            outside += GetRValue(p) < 128 || GetRValue(p) > 192;
        }
    EXPECT_GT(changed, 10);
    EXPECT_EQ(outside, 0);
    MemoryCanvas through(100, 20, RGB(192, 192, 192));
    SelectObject(through.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    // The lambda captures nothing, so it can be passed as a plain function pointer, and the text
    // reaches it through the data argument.
    auto output = [](HDC dc, LPARAM data, int count) -> BOOL {
        return TextOut(dc, 0, 0, reinterpret_cast<LPCSTR>(data), count);
    };
    EXPECT_TRUE(GrayString(through.dc(), 0, output, reinterpret_cast<LPARAM>("Gray"), 4, 2, 2, 0, 0));
    // The callback draws at (0, 0), yet the result matches text placed at (2, 2), so it is handed
    // a DC of its own whose content is then moved into place.
    EXPECT_EQ(through.picture(), c.picture());
}

TEST(Look, DialogBaseUnitsComeFromTheSystemFont) {
    MemoryCanvas c(10, 10);
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Nothing has been selected into this canvas, so the measurement uses the DC's initial font,
    // which has to agree with the one behind the dialog units.
    int width = LOWORD(GetTextExtent(c.dc(), letters, 52));
    TEXTMETRIC tm{};
    GetTextMetrics(c.dc(), &tm);
    LONG units = GetDialogBaseUnits();
    // The average is rounded to the nearest whole number, halves upwards: a width of 390 is 7 x 52
    // + 26, so it gives 8.
    EXPECT_EQ(LOWORD(units), width / 52 + (width % 52 > 25 ? 1 : 0));
    EXPECT_EQ(HIWORD(units), tm.tmHeight);
}

TEST(Fonts, EnumerationOffersTheInstalledFamilies) {
    MemoryCanvas c(2, 2);
    std::vector<std::string> names;
    // A nonzero result asks for the next font. The vector travels as an LPARAM and is cast back,
    // so it has to outlive the call.
    auto collect = [](const LOGFONT* lf, const TEXTMETRIC* tm, int type, LPARAM data) -> int {
        EXPECT_EQ(type, TRUETYPE_FONTTYPE);
        EXPECT_GT(tm->tmHeight, 0);
        reinterpret_cast<std::vector<std::string>*>(data)->push_back(lf->lfFaceName);
        return 1;
    };
    EnumFontFamilies(c.dc(), nullptr, collect, reinterpret_cast<LPARAM>(&names));
    EXPECT_NE(std::find(names.begin(), names.end(), "DejaVu Sans Mono"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Liberation Serif"), names.end());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    std::vector<std::string> styles;
    // With a family name the call lists the styles of that family; with a null name it lists the
    // families.
    EnumFontFamilies(c.dc(), "DejaVu Sans", collect, reinterpret_cast<LPARAM>(&styles));
    EXPECT_GE(styles.size(), 2u);
    auto stopAtFirst = [](const LOGFONT*, const TEXTMETRIC*, int, LPARAM data) -> int {
        ++*reinterpret_cast<int*>(data);
        return 0;
    };
    int calls = 0;
    // A callback result of 0 ends the enumeration and is also what the call itself returns.
    EXPECT_EQ(EnumFontFamilies(c.dc(), nullptr, stopAtFirst, reinterpret_cast<LPARAM>(&calls)), 0);
    EXPECT_EQ(calls, 1);
}

} // namespace

namespace {

TEST(Callbacks, CallbacksThatEndTheirDCsDoNotLeaveTheCallerOnAStaleOne) {
    MemoryCanvas c(60, 20, RGB(192, 192, 192));
    auto endsItsDC = [](HDC dc, LPARAM data, int count) -> BOOL {
        TextOut(dc, 0, 0, reinterpret_cast<LPCSTR>(data), count);
        // The callback deletes the DC it was handed, so GrayString cannot count on that handle
        // after the call. The gray pixels checked below show that the drawn text still arrives.
        return DeleteDC(dc);
    };
    EXPECT_TRUE(GrayString(c.dc(), 0, endsItsDC, reinterpret_cast<LPARAM>("Gone"), 4, 0, 0, 40, 16));
    EXPECT_GT(c.countOf(RGB(128, 128, 128)), 0);
    HDC dc = CreateCompatibleDC(0);
    // Carries the DC to delete and the call counter through the single LPARAM.
    struct Context {
        HDC dc;
        int calls;
    } context{dc, 0};
    auto deletes = [](const LOGFONT*, const TEXTMETRIC*, int, LPARAM data) -> int {
        auto* k = reinterpret_cast<Context*>(data);
        ++k->calls;
        DeleteDC(k->dc);
        // The callback asks to go on, but the DC being enumerated is gone, so the enumeration has
        // to stop by itself after one call.
        return 1;
    };
    EnumFontFamilies(dc, nullptr, deletes, reinterpret_cast<LPARAM>(&context));
    EXPECT_EQ(context.calls, 1);
}

} // namespace

namespace {

TEST(Text, DescendersStayInsideTheCellOfEveryStockFont) {
    for (int stock : {SYSTEM_FONT, SYSTEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, OEM_FIXED_FONT}) {
        MemoryCanvas c(40, 40);
        SelectObject(c.dc(), GetStockObject(stock));
        SetBkMode(c.dc(), TRANSPARENT);
        // The underscore lies below the baseline, so its ink falls into the descent, the part that
        // a cell placed too low or cut too short would lose.
        TextOut(c.dc(), 4, 4, "_", 1);
        TEXTMETRIC tm{};
        GetTextMetrics(c.dc(), &tm);
        int ink = 0;
        // These rows run from the baseline to the bottom of the cell, shifted by the 4 pixels at
        // which the text was drawn.
        for (int y = 4 + tm.tmAscent; y < 4 + tm.tmHeight; ++y)
            for (int x = 0; x < 40; ++x)
                ink += c.at(x, y) != RGB(255, 255, 255);
        EXPECT_GT(ink, 2) << "stock font " << stock;
    }
}

} // namespace

namespace {

// The texts on record, each with the left and right of its rectangle.
std::vector<std::string> runsOf(const MemoryCanvas& c) {
    // Gives strings such as "abc 0-17", in the order of the record, so a test can compare text and
    // extent in one go.
    std::vector<std::string> runs;
    for (const auto& run : platform::gdi::find<platform::gdi::BitmapObject>(c.bitmap())->surface.textRuns)
        runs.push_back(run.text + " " + std::to_string(run.rect.left) + "-" + std::to_string(run.rect.right));
    return runs;
}

} // namespace

// The record keeps what the screen shows of a clipped text, and of one drawn over from top to bottom: the
// characters of which some of the cell is still seen. Drawing over some of its rows only takes it away.
TEST(Text, ARunClippedOrDrawnOverKeepsTheCharactersStillSeen) {
    MemoryCanvas c(200, 20);
    SelectObject(c.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    SIZE cell{};
    GetTextExtentPoint(c.dc(), "a", 1, &cell);
    // The rectangles below reach one pixel into a cell, and a cell must be wider than that to be
    // only partly covered.
    ASSERT_GT(cell.cx, 2);
    const int w = cell.cx;
    // With cells 8 wide the clip ends at 17: it shows "a", "b" and one column of "c". The "c"
    // counts as seen, so the run is "abc 0-17".
    RECT clip{0, 0, static_cast<int16_t>(2 * w + 1), 20};
    ExtTextOut(c.dc(), 0, 0, ETO_CLIPPED, &clip, "abcdef", 6, nullptr);
    EXPECT_EQ(runsOf(c), std::vector<std::string>{"abc 0-" + std::to_string(2 * w + 1)});

    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT left{0, 0, static_cast<int16_t>(w + 1), 20};
    // Covers "a" and the first column of "b" over the full height. Enough of "b" is left to keep
    // it, and the run becomes "bc 9-17".
    FillRect(c.dc(), &left, black);
    EXPECT_EQ(runsOf(c),
              std::vector<std::string>{"bc " + std::to_string(w + 1) + "-" + std::to_string(2 * w + 1)});

    TextOut(c.dc(), 100, 0, "middle", 6);
    // With cells 8 wide this is 116 to 132, exactly the two letters "dd", so one run splits into
    // two: "mi 100-116" and "le 132-148".
    RECT inside{static_cast<int16_t>(100 + 2 * w), 0, static_cast<int16_t>(100 + 4 * w), 20};
    FillRect(c.dc(), &inside, black);
    EXPECT_EQ(runsOf(c), (std::vector<std::string>{
                             "bc " + std::to_string(w + 1) + "-" + std::to_string(2 * w + 1),
                             "mi 100-" + std::to_string(100 + 2 * w),
                             "le " + std::to_string(100 + 4 * w) + "-" + std::to_string(100 + 6 * w)}));

    // Only rows 2 and 3, but across the full width. No cell is covered from top to bottom, so no
    // run can be shortened, and all three are dropped whole.
    RECT someRows{0, 2, 200, 4};
    FillRect(c.dc(), &someRows, black);
    EXPECT_TRUE(runsOf(c).empty());
}
