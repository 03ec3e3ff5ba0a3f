// Logical to device coordinates: window origin and extent map onto viewport origin and extent. The fixed
// mapping modes take their extents from the screen's size in millimetres, with y growing upwards.
#include <algorithm>
#include <cstdlib>

#include "platform/api/look.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/surface_types.h"
#include "platform/kernel/mul_div.h"

namespace platform::gdi {

namespace {

using platform::kernel::mulDivRound;

// Converts points, rectangles and lengths between logical and device units. A point has one origin
// subtracted, is scaled by the ratio of the two extents and has the other origin added; the way
// back swaps the roles of window and viewport. SetMapMode chooses the extents, and the extent
// setters can change them afterwards only in the isotropic and anisotropic modes. MM_TEXT skips
// the scaling and only shifts. Results are clamped, to 16 bits where they go into a POINT or SIZE.
DWORD packPoint(int x, int y) {
    return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y));
}

// The extents that a fixed mapping mode implies: window units per screen.
void fixedExtents(int mode, SIZE& window, SIZE& viewport) {
    int mmX = screenCaps(HORZSIZE);
    int mmY = screenCaps(VERTSIZE);
    int perMm10 = 0; // logical units per 10 millimetres
    switch (mode) {
    case MM_LOMETRIC:
        perMm10 = 100;
        break;
    case MM_HIMETRIC:
        perMm10 = 1000;
        break;
    case MM_LOENGLISH:
        // An inch is 25.4 mm, so 10 mm hold 39.37 units, rounded to 39. The two modes below round
        // 393.7 and 566.9 in the same way.
        perMm10 = 39;
        break; // 0.01 inch
    case MM_HIENGLISH:
        perMm10 = 394;
        break; // 0.001 inch
    case MM_TWIPS:
        perMm10 = 567;
        break; // 1/1440 inch
    default:
        // Leaves both extents as the caller had them.
        return;
    }
    // The cap keeps large screens inside 16 bits. A 1280 pixel screen is 339 mm wide, which in
    // MM_HIMETRIC makes 33900 units; without the cap the cast would turn that negative.
    window = SIZE{static_cast<int16_t>(std::min(mmX * perMm10 / 10, 32767)),
                  static_cast<int16_t>(std::min(mmY * perMm10 / 10, 32767))};
    // The negative height turns the y axis round. On a 1024 x 768 screen in MM_LOMETRIC, logical y
    // 100 becomes 100 * -768 / 2030, about 38 pixels above the origin.
    viewport = SIZE{static_cast<int16_t>(screenWidth()), static_cast<int16_t>(-screenHeight())};
}

bool extentsAdjustable(int mode) {
    return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC;
}

// Isotropic mapping keeps the units square: the viewport extent shrinks in the direction that needs it.
void makeIsotropic(DCState& s) {
    // The zero tests protect the divisions below.
    if (s.mapMode != MM_ISOTROPIC || s.windowExt.cx == 0 || s.windowExt.cy == 0) return;
    // Device units per logical unit, in thousandths. The sign is dropped because it gives only the
    // direction of the axis, not its scale.
    int64_t xScale = std::abs(int64_t{s.viewportExt.cx} * 1000 / s.windowExt.cx);
    int64_t yScale = std::abs(int64_t{s.viewportExt.cy} * 1000 / s.windowExt.cy);
    if (xScale > yScale) {
        // With a window of 100 x 100 and a viewport of 400 x 200 the scales are 4000 and 2000, so
        // cx becomes 100 * 200 / 100 = 200 and the viewport 200 x 200.
        int64_t cx = int64_t{s.windowExt.cx} * std::abs(s.viewportExt.cy) / std::abs(s.windowExt.cy);
        // The old sign is put back so that a mirrored axis stays mirrored.
        s.viewportExt.cx = static_cast<int16_t>(s.viewportExt.cx < 0 ? -std::abs(cx) : std::abs(cx));
    } else if (yScale > xScale) {
        int64_t cy = int64_t{s.windowExt.cy} * std::abs(s.viewportExt.cx) / std::abs(s.windowExt.cx);
        s.viewportExt.cy = static_cast<int16_t>(s.viewportExt.cy < 0 ? -std::abs(cy) : std::abs(cy));
    }
}

// The member pointer lets one helper serve both the window and the viewport origin. The result 0
// means either an unknown DC or an origin of (0, 0).
DWORD getOrigin(HDC dc, POINT DCState::*field) {
    DCState* s = findState(dc);
    return s ? packPoint((s->*field).x, (s->*field).y) : 0;
}

DWORD setOrigin(HDC dc, POINT DCState::*field, int x, int y) {
    DCState* s = findState(dc);
    if (!s) return 0;
    // Read before the store below, since callers get the previous origin back.
    DWORD old = getOrigin(dc, field);
    s->*field = toPoint(x, y);
    return old;
}

DWORD getExtent(HDC dc, SIZE DCState::*field) {
    DCState* s = findState(dc);
    return s ? packPoint((s->*field).cx, (s->*field).cy) : 0;
}

// Extents change only in the two modes that let them; a zero extent is refused.
DWORD setExtent(HDC dc, SIZE DCState::*field, int cx, int cy) {
    DCState* s = findState(dc);
    if (!s) return 0;
    DWORD old = getExtent(dc, field);
    // Extents are divisors in the conversions, hence no zeros. The current extent is returned here
    // too, so the result does not show whether the change was made.
    if (!extentsAdjustable(s->mapMode) || cx == 0 || cy == 0) return old;
    s->*field = SIZE{static_cast<int16_t>(std::clamp(cx, -32768, 32767)),
                     static_cast<int16_t>(std::clamp(cy, -32768, 32767))};
    // The shrunken viewport replaces the one that was asked for and does not grow back when the
    // window extent changes. In MM_ISOTROPIC the window extent therefore has to be set before the
    // viewport extent.
    makeIsotropic(*s);
    return old;
}

} // namespace

POINT toPoint(int x, int y) {
    // Clamping comes before the narrowing: 40000 becomes 32767, where the cast alone would wrap it
    // to -25536.
    return POINT{static_cast<int16_t>(std::clamp(x, -32768, 32767)),
                 static_cast<int16_t>(std::clamp(y, -32768, 32767))};
}

int deviceX(const DCState& s, int x) {
    if (s.mapMode == MM_TEXT) return clampCoordinate(int64_t{x} - s.windowOrg.x + s.viewportOrg.x);
    // With window origin 10 and extent 100, and viewport origin 5 and extent 200, x = 60 gives 50
    // * 200 / 100 + 5 = 105.
    return clampCoordinate(mulDivRound(int64_t{x} - s.windowOrg.x, s.viewportExt.cx, s.windowExt.cx) +
                           s.viewportOrg.x);
}

int deviceY(const DCState& s, int y) {
    if (s.mapMode == MM_TEXT) return clampCoordinate(int64_t{y} - s.windowOrg.y + s.viewportOrg.y);
    return clampCoordinate(mulDivRound(int64_t{y} - s.windowOrg.y, s.viewportExt.cy, s.windowExt.cy) +
                           s.viewportOrg.y);
}

// The inverse of deviceX: with the same extents and origins 105 gives 100 * 100 / 200 + 10 = 60.
// The result is 64 bits wide and not clamped, so a caller must clamp it before narrowing.
int64_t logicalX(const DCState& s, int x) {
    if (s.mapMode == MM_TEXT) return int64_t{x} - s.viewportOrg.x + s.windowOrg.x;
    return mulDivRound(int64_t{x} - s.viewportOrg.x, s.windowExt.cx, s.viewportExt.cx) + s.windowOrg.x;
}

int64_t logicalY(const DCState& s, int y) {
    if (s.mapMode == MM_TEXT) return int64_t{y} - s.viewportOrg.y + s.windowOrg.y;
    return mulDivRound(int64_t{y} - s.viewportOrg.y, s.windowExt.cy, s.viewportExt.cy) + s.windowOrg.y;
}

Box deviceBox(const DCState& s, int left, int top, int right, int bottom, bool normalize) {
    // Each edge is mapped as a point, not as a start plus a length, so rectangles that share a
    // logical edge also share the device edge.
    Box box{deviceX(s, left), deviceY(s, top), deviceX(s, right), deviceY(s, bottom)};
    // A mapping that turns an axis round also turns a proper rectangle round on that axis.
    bool flipX = (s.viewportExt.cx < 0) != (s.windowExt.cx < 0);
    // An axis is mirrored when just one of its extents is negative; two negatives cancel out. In
    // MM_LOMETRIC top 0 and bottom 100 map to 0 and about -38, and the swap puts the smaller one
    // on top.
    bool flipY = (s.viewportExt.cy < 0) != (s.windowExt.cy < 0);
    if (flipX || (normalize && box.left > box.right)) std::swap(box.left, box.right);
    if (flipY || (normalize && box.top > box.bottom)) std::swap(box.top, box.bottom);
    return box;
}

int deviceWidth(const DCState& s, int width) {
    if (s.mapMode == MM_TEXT) return clampCoordinate(std::abs(int64_t{width}));
    // A length has no origin, so only the extents count, and the absolute value keeps it positive
    // on a mirrored axis.
    return clampCoordinate(std::abs(mulDivRound(width, s.viewportExt.cx, s.windowExt.cx)));
}

int deviceHeight(const DCState& s, int height) {
    if (s.mapMode == MM_TEXT) return clampCoordinate(std::abs(int64_t{height}));
    return clampCoordinate(std::abs(mulDivRound(height, s.viewportExt.cy, s.windowExt.cy)));
}

int logicalWidth(const DCState& s, int width) {
    if (s.mapMode == MM_TEXT) return width;
    return clampCoordinate(std::abs(mulDivRound(width, s.windowExt.cx, s.viewportExt.cx)));
}

int logicalHeight(const DCState& s, int height) {
    if (s.mapMode == MM_TEXT) return height;
    return clampCoordinate(std::abs(mulDivRound(height, s.windowExt.cy, s.viewportExt.cy)));
}

} // namespace platform::gdi

using namespace platform::gdi;

int SetMapMode(HDC dc, int mode) {
    DCState* s = findState(dc);
    if (!s || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    int old = s->mapMode;
    // Must be stored before makeIsotropic is called below, which does nothing in other modes. The
    // origins are left as they are.
    s->mapMode = mode;
    if (mode == MM_TEXT) {
        // Extents of one to one also tell deviceBox that neither axis is mirrored. MM_ANISOTROPIC
        // takes none of these branches and starts from the extents of the mode before it.
        s->windowExt = SIZE{1, 1};
        s->viewportExt = SIZE{1, 1};
    } else if (!extentsAdjustable(mode)) {
        fixedExtents(mode, s->windowExt, s->viewportExt);
    } else if (mode == MM_ISOTROPIC && old != MM_ANISOTROPIC) {
        // Isotropic starts from the metric ratio of the screen, as the fixed modes do.
        fixedExtents(MM_LOMETRIC, s->windowExt, s->viewportExt);
        // The rounded millimetres leave the scales slightly apart. At 1024 x 768 they are 377 and
        // 378, so the viewport height goes from -768 to -767.
        makeIsotropic(*s);
    }
    return old;
}

int GetMapMode(HDC dc) {
    DCState* s = findState(dc);
    return s ? s->mapMode : 0;
}

DWORD SetWindowOrg(HDC dc, int x, int y) {
    return setOrigin(dc, &DCState::windowOrg, x, y);
}
DWORD SetViewportOrg(HDC dc, int x, int y) {
    return setOrigin(dc, &DCState::viewportOrg, x, y);
}
DWORD SetWindowExt(HDC dc, int cx, int cy) {
    return setExtent(dc, &DCState::windowExt, cx, cy);
}
DWORD SetViewportExt(HDC dc, int cx, int cy) {
    return setExtent(dc, &DCState::viewportExt, cx, cy);
}

BOOL DPtoLP(HDC dc, LPPOINT points, int count) {
    DCState* s = findState(dc);
    // A null array is accepted when there is nothing to convert, and the call then succeeds.
    if (!s || (!points && count > 0)) return FALSE;
    // Converts in place. Each coordinate is clamped twice: from 64 bits into the int range, then
    // by toPoint to the 16 bits of a POINT.
    for (int i = 0; i < count; ++i)
        points[i] =
            toPoint(clampCoordinate(logicalX(*s, points[i].x)), clampCoordinate(logicalY(*s, points[i].y)));
    return TRUE;
}
