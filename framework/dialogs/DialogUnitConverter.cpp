#include "framework/dialogs/DialogUnitConverter.h"

#include "platform/api/gdi.h"
#include "platform/api/look.h"

namespace {

constexpr char alphabet[] = "ABCDEFGHIJLKMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int alphabetLength = 52;

} // namespace

// Measures the font selected in the context once, then scales template units by quarters of the
// average character width and eighths of the line height. Without a context nothing is measured
// and each conversion asks the system's base units instead.
DialogUnitConverter::DialogUnitConverter(HDC context) : dc(context) {
    if (!dc) return;
    DWORD extent = GetTextExtent(dc, alphabet, alphabetLength);
    int width = LOWORD(extent);
    // Rounds to the nearest pixel: an extent of 390 gives 7 remainder 26, hence 8, while 389 gives
    // 7.
    averageWidth_ = static_cast<int16_t>(width / alphabetLength + (width % alphabetLength > 25 ? 1 : 0));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    characterHeight_ = static_cast<int16_t>(metrics.tmHeight + metrics.tmExternalLeading);
}

int16_t DialogUnitConverter::horizontal(int16_t value) {
    if (!dc) return static_cast<int16_t>(value * static_cast<int16_t>(LOWORD(GetDialogBaseUnits())) / 4);
    int scaled = averageWidth_ * value;
    int remainder = scaled % 4;
    // With an average width of 7, 10 units make 70, and 70 / 4 leaves 2, so the result is 18.
    // Negative values have negative remainders and are cut towards zero.
    return static_cast<int16_t>(scaled / 4 + (remainder == 2 || remainder == 3 ? 1 : 0));
}

int16_t DialogUnitConverter::vertical(int16_t value) {
    if (!dc) return static_cast<int16_t>(value * static_cast<int16_t>(HIWORD(GetDialogBaseUnits())) / 8);
    int scaled = characterHeight_ * value;
    return static_cast<int16_t>(scaled / 8 + (scaled % 8 >= 4 ? 1 : 0));
}

POINT DialogUnitConverter::point(int16_t x, int16_t y) {
    lastPoint = POINT{horizontal(x), vertical(y)};
    return lastPoint;
}

SIZE DialogUnitConverter::size(int16_t cx, int16_t cy) {
    lastSize = SIZE{horizontal(cx), vertical(cy)};
    return lastSize;
}
