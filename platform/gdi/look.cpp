// The look of the desktop from one table: the Windows 3.1 default colour scheme, the metrics of its VGA
// desktop at 96 dots per inch, and the capabilities of the screen that every DC shares.
#include <array>

#include "platform/api/look.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"

namespace platform::gdi {

namespace {

// Answers what programs ask about the screen: its colours, sizes and capabilities. The screen size
// is fetched from the host driver on each request, and the capabilities and full-screen metrics
// are worked out from it, while the other metrics are constants. Colours sit in one table indexed
// by COLOR_ value, and a brush for a colour is made on first request and then shared. The dialog
// units are measured once and kept.
constexpr int kDotsPerInch = 96;
// Stands in for the driver's answer when no driver is installed, so that sizes and capabilities
// can still be asked for.
constexpr SIZE kScreenWithoutHost{1024, 768};

// The entries are positional and must stay in the order of the COLOR_ values. A missing entry at
// the end would not fail to compile but leave a zero, which is black.
std::array<COLORREF, COLOR_COUNT>& sysColors() {
    static std::array<COLORREF, COLOR_COUNT> colors = {
        RGB(192, 192, 192), // COLOR_SCROLLBAR
        RGB(192, 192, 192), // COLOR_BACKGROUND
        RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
        RGB(255, 255, 255), // COLOR_INACTIVECAPTION
        RGB(255, 255, 255), // COLOR_MENU
        RGB(255, 255, 255), // COLOR_WINDOW
        RGB(0, 0, 0),       // COLOR_WINDOWFRAME
        RGB(0, 0, 0),       // COLOR_MENUTEXT
        RGB(0, 0, 0),       // COLOR_WINDOWTEXT
        RGB(255, 255, 255), // COLOR_CAPTIONTEXT
        RGB(192, 192, 192), // COLOR_ACTIVEBORDER
        RGB(192, 192, 192), // COLOR_INACTIVEBORDER
        RGB(255, 255, 255), // COLOR_APPWORKSPACE
        RGB(0, 0, 128),     // COLOR_HIGHLIGHT
        RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
        RGB(192, 192, 192), // COLOR_BTNFACE
        RGB(128, 128, 128), // COLOR_BTNSHADOW
        RGB(128, 128, 128), // COLOR_GRAYTEXT
        RGB(0, 0, 0),       // COLOR_BTNTEXT
        RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    };
    return colors;
}

// A slot holds 0 until GetSysColorBrush fills it.
std::array<HBRUSH, COLOR_COUNT>& sysColorBrushes() {
    static std::array<HBRUSH, COLOR_COUNT> brushes{};
    return brushes;
}

bool validColor(int index) {
    return index >= 0 && index < COLOR_COUNT;
}

SIZE screenSize() {
    return host::hasDriver() ? host::driver().screenSize() : kScreenWithoutHost;
}

// Computes pixels * 25.4 / 96 in integers, with everything scaled by ten and half the divisor
// added to round. For 1024 pixels this is (260096 + 480) / 960 = 271, and for 768 it is 203.
int millimetres(int pixels) {
    return (pixels * 254 + kDotsPerInch * 5) / (kDotsPerInch * 10);
}

// Shared by SM_CYCAPTION and SM_CYFULLSCREEN, so that the caption and the height left below it
// agree.
constexpr int kCaptionHeight = 20;

} // namespace

int screenWidth() {
    return screenSize().cx;
}
int screenHeight() {
    return screenSize().cy;
}

// Takes no DC because the answers are the same for all of them. The fixed mapping modes read
// HORZSIZE and VERTSIZE from here, so a change to these sizes also changes their scale.
int screenCaps(int index) {
    switch (index) {
    case DRIVERVERSION:
        return 0x030A;
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZSIZE:
        return millimetres(screenWidth());
    case VERTSIZE:
        return millimetres(screenHeight());
    case HORZRES:
        return screenWidth();
    case VERTRES:
        return screenHeight();
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS:
        return -1; // more colours than a table could list
    case CLIPCAPS:
        return CP_RECTANGLE;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV;
    case ASPECTX:
    case ASPECTY:
        // Pixels are square, so both sides are equal and ASPECTXY is their diagonal: 36 * 1.414 =
        // 50.9, rounded to 51.
        return 36;
    case ASPECTXY:
        return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return kDotsPerInch;
    case COLORRES:
        return 24;
    default:
        return 0;
    }
}

} // namespace platform::gdi

using namespace platform::gdi;

COLORREF GetSysColor(int index) {
    // An index out of range gives 0, which is also the value of black, so a caller cannot tell the
    // two apart.
    return validColor(index) ? sysColors()[static_cast<size_t>(index)] : 0;
}

HBRUSH GetSysColorBrush(int index) {
    if (!validColor(index)) return 0;
    // A reference, so that the assignment below stores the new handle in the table. A slot that
    // names no brush, as at first, gets one.
    HBRUSH& handle = sysColorBrushes()[static_cast<size_t>(index)];
    if (!find<BrushObject>(handle)) {
        auto brush = std::make_unique<BrushObject>();
        // Marked as stock so that DeleteObject leaves it in place: the same handle is given to
        // each caller that asks for this colour.
        brush->stock = true;
        // The colour is copied when the brush is made. A later change to the colour table would
        // not reach a brush that already exists.
        brush->log = LOGBRUSH{BS_SOLID, GetSysColor(index), 0};
        handle = addObject(std::move(brush));
    }
    return handle;
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        return screenWidth();
    case SM_CYSCREEN:
        return screenHeight();
    case SM_CYFULLSCREEN:
        // The height below a caption: 768 - 20 = 748 on the fallback screen.
        return screenHeight() - kCaptionHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CYMENU:
        return 18;
    case SM_MOUSEPRESENT:
        return 1;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return 100;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return 28;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CXICONSPACING:
        return 75;
    case SM_CYICONSPACING:
        return 72;
    default:
        return 0;
    }
}

int GetDeviceCaps(HDC dc, int index) {
    // The DC is looked up only to reject a bad handle.
    return findDC(dc) ? screenCaps(index) : 0;
}

// From the system font, measured the way dialogs measure their own font, so that both agree.
LONG GetDialogBaseUnits() {
    static LONG units = [] {
        HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
        // The font has to be selected before the two measurements below, which read whatever font
        // the context holds.
        SelectObject(ic, GetStockObject(SYSTEM_FONT));
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        // 52 is the number of letters without the terminating null. The low word of the extent is
        // the width.
        int width = LOWORD(GetTextExtent(ic, letters, 52));
        TEXTMETRIC tm{};
        GetTextMetrics(ic, &tm);
        DeleteDC(ic);
        // Rounds to the nearest pixel, with a half going up: a width of 390 is 7 * 52 + 26 and
        // gives 8, while 389 leaves 25 and gives 7.
        int average = width / 52 + (width % 52 > 25 ? 1 : 0);
        return MAKELONG(static_cast<WORD>(average), static_cast<WORD>(tm.tmHeight));
    }();
    return units;
}
