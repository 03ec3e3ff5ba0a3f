// The Font dialog on the headless host: the initial choice from the caller's LOGFONT, choosing a family, a
// size, effects and a colour from the keyboard, Cancel, and the records it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/api/commdlg.h"
#include "tests/platform/host/headless_host.h"

namespace platform::testing {
namespace {

// Drives ChooseFont with scripted keys and checks what comes back in the caller's two records.
// SetUp fills font and request afresh for each test, and request points at font, so the dialog's
// choice lands in the same LOGFONT the tests then read. The tests adjust these records before the
// call, let choose run the script, and compare the fields afterwards. Expected faces are worked
// out separately through GDI, so they follow whatever fonts the machine has.
class ChooseFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font.lfHeight = -13;
        font.lfWeight = FW_BOLD;
        std::strcpy(font.lfFaceName, "DejaVu Sans Mono");
        request.lStructSize = sizeof(CHOOSEFONT);
        request.lpLogFont = &font;
        // CF_INITTOLOGFONTSTRUCT makes the dialog start from font, and CF_EFFECTS offers the
        // underline and colour controls that the keyboard test operates.
        request.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    }

    BOOL choose(const std::string& script) {
        // The script has to be queued first: ChooseFont is modal and returns only once the keys
        // have closed it. The later run plays whatever input is left.
        host.feed(script);
        BOOL result = ChooseFont(&request);
        host.run();
        return result;
    }

    // The installed families in the order the dialog lists them.
    static std::vector<std::string> families() {
        std::vector<std::string> names;
        HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
        // The lambda captures nothing, so it can serve as a plain callback; the vector reaches it
        // through LPARAM. Returning 1 keeps the enumeration going, while 0 would stop it after the
        // first family.
        EnumFontFamilies(
            ic, nullptr,
            [](const LOGFONT* log, const TEXTMETRIC*, int, LPARAM data) {
                reinterpret_cast<std::vector<std::string>*>(data)->push_back(log->lfFaceName);
                return 1;
            },
            reinterpret_cast<LPARAM>(&names));
        DeleteDC(ic);
        return names;
    }

    HeadlessHost host;
    LOGFONT font{};
    CHOOSEFONT request{};
};

TEST_F(ChooseFontTest, OkKeepsTheInitialFontAndReportsItsPointSize) {
    ASSERT_TRUE(choose("dump\nkey Enter\n"));
    EXPECT_STREQ(font.lfFaceName, "DejaVu Sans Mono");
    EXPECT_EQ(font.lfHeight, -13);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    // In tenths of a point: at 96 pixels per inch, 13 pixels are 13 * 72 / 96 = 9.75, rounded to
    // 10 points.
    EXPECT_EQ(request.iPointSize, 100);
    EXPECT_EQ(request.nFontType, BOLD_FONTTYPE | SCREEN_FONTTYPE);
    EXPECT_NE(host.dumps()[0].find("\"Bold\""), std::string::npos);
}

TEST_F(ChooseFontTest, ChoosingAFamilySizeEffectsAndColour) {
    // End picks the last family; Tab, Tab and Down the next size; Alt+U underlines; Down on the colour
    // takes the second one.
    ASSERT_TRUE(choose("key End\nkey Tab Tab Down\nkey Alt+U\nkey Alt+C\nkey Down\nkey Enter\n"));
    EXPECT_EQ(std::string(font.lfFaceName), families().back());
    EXPECT_EQ(request.iPointSize, 110);
    // 11 points at 96 pixels per inch are 11 * 96 / 72 = 14.67 pixels, rounded to 15; the minus
    // sign marks a character height.
    EXPECT_EQ(font.lfHeight, -15);
    EXPECT_EQ(font.lfUnderline, 1);
    EXPECT_EQ(font.lfStrikeOut, 0);
    EXPECT_EQ(request.rgbColors, RGB(128, 0, 0));
}

TEST_F(ChooseFontTest, AFaceThatIsNotInstalledStartsFromTheFaceItMapsTo) {
    std::strcpy(font.lfFaceName, "Courier New");
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    // The mapped face must be read before the dialog runs, because choose overwrites font.
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    HFONT mapped = CreateFontIndirect(&font);
    HGDIOBJ old = SelectObject(ic, mapped);
    char face[LF_FACESIZE] = "";
    GetTextFace(ic, LF_FACESIZE, face);
    // A font must not be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(ic, old);
    DeleteObject(mapped);
    DeleteDC(ic);
    ASSERT_TRUE(choose("key Enter\n"));
    EXPECT_STREQ(font.lfFaceName, face);
}

TEST_F(ChooseFontTest, FixedPitchOnlyOffersFixedPitchFamilies) {
    request.Flags |= CF_FIXEDPITCHONLY;
    ASSERT_TRUE(choose("key Home\nkey Enter\n"));
    // The low two bits of lfPitchAndFamily hold the pitch; the rest is the family.
    EXPECT_EQ(font.lfPitchAndFamily & 0x03, FIXED_PITCH);
}

TEST_F(ChooseFontTest, CancelLeavesTheFontAsItWas) {
    EXPECT_FALSE(choose("key End\nkey Escape\n"));
    EXPECT_STREQ(font.lfFaceName, "DejaVu Sans Mono");
    // Zero tells a cancel from a failure, since both return FALSE.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(ChooseFontTest, RefusedRecords) {
    struct Case {
        DWORD size;
        DWORD flags;
        int minimum, maximum;
        DWORD error;
    };
    // Each record breaks one rule. The second and third carry the size 46, which has to pass the
    // size check for their own errors to show.
    for (const Case& c : {Case{12, CF_SCREENFONTS, 0, 0, CDERR_STRUCTSIZE}, Case{46, 0, 0, 0, CFERR_NOFONTS},
                          Case{46, CF_SCREENFONTS | CF_LIMITSIZE, 20, 10, CFERR_MAXLESSTHANMIN}}) {
        request.lStructSize = c.size;
        request.Flags = c.flags;
        request.nSizeMin = c.minimum;
        request.nSizeMax = c.maximum;
        // No script is fed here, so the refusal has to come before the dialog waits for input.
        EXPECT_FALSE(ChooseFont(&request));
        EXPECT_EQ(CommDlgExtendedError(), c.error);
    }
}

} // namespace
} // namespace platform::testing
