// Device contexts: creation of display, information and memory DCs, deletion, and SaveDC/RestoreDC.
#include <strings.h>

#include "platform/gdi/device_context.h"
#include "platform/gdi/handle_table.h"

namespace platform::gdi {

namespace {

bool isDisplay(LPCSTR driver) {
    return driver && strcasecmp(driver, "DISPLAY") == 0;
}

// The raw pointer is taken first because the move empties dc. The references can be counted only
// afterwards, since retainState needs the handle that addObject gives out.
HDC addDC(std::unique_ptr<DeviceContext> dc) {
    DeviceContext* raw = dc.get();
    HDC handle = addObject(std::move(dc));
    if (handle) retainState(raw->state, handle);
    return handle;
}

} // namespace

// Gives back what addDC and SaveDC counted: one set of references for the current state and one
// for each saved level.
DeviceContext::~DeviceContext() {
    releaseState(state);
    for (const DCState& s : saved)
        releaseState(s);
}

// The result is cached, so whoever changes visible, origin or state.clip must call clipChanged().
// The reference points into the DC, and the next rebuild overwrites what it shows.
const Region& DeviceContext::drawable() {
    if (!drawableValid_) {
        drawable_ = visible;
        if (state.clip) {
            // Works on a copy, because the stored clip must stay in device coordinates: with the
            // origin at (10, 20), a clip of (0, 0, 50, 50) becomes (10, 20, 60, 70) here.
            Region clip = *state.clip;
            clip.offset(origin.x, origin.y);
            drawable_.intersect(clip);
        }
        drawableValid_ = true;
    }
    return drawable_;
}

std::unique_ptr<DeviceContext> newDeviceContext(DCKind kind) {
    auto dc = std::make_unique<DeviceContext>();
    dc->dcKind = kind;
    dc->state.pen = stockObject(BLACK_PEN);
    dc->state.brush = stockObject(WHITE_BRUSH);
    dc->state.font = stockObject(SYSTEM_FONT);
    dc->state.palette = stockObject(DEFAULT_PALETTE);
    if (kind == DCKind::Memory) {
        dc->state.bitmap = defaultBitmap();
        selectBitmapSurface(*dc);
    }
    return dc;
}

DeviceContext* findDC(HDC dc) {
    return find<DeviceContext>(dc);
}

DCState* findState(HDC dc) {
    DeviceContext* d = findDC(dc);
    return d ? &d->state : nullptr;
}

} // namespace platform::gdi

using namespace platform::gdi;

HDC CreateIC(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
    return isDisplay(driver) ? addDC(newDeviceContext(DCKind::Info)) : 0;
}

HDC CreateCompatibleDC(HDC dc) {
    // The given DC is only checked for existence; none of its attributes carry over.
    if (dc != 0 && !findDC(dc)) return 0;
    return addDC(newDeviceContext(DCKind::Memory));
}

BOOL DeleteDC(HDC handle) {
    DeviceContext* dc = findDC(handle);
    // Window DCs belong to the window manager, which ends them with ReleaseDC or EndPaint.
    if (!dc || dc->dcKind == DCKind::Surface) return FALSE;
    removeObject(handle);
    return TRUE;
}

int SaveDC(HDC handle) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return 0;
    dc->saved.push_back(dc->state);
    // The saved copy names the same objects as the current state, so they are counted a second
    // time.
    retainState(dc->state, handle);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int savedDC) {
    DeviceContext* dc = findDC(handle);
    if (!dc) return FALSE;
    int count = static_cast<int>(dc->saved.size());
    // Negative values count back from the newest level: with three saved, -1 gives 3 and -3 gives
    // 1. Zero fails the range check.
    int level = savedDC < 0 ? count + 1 + savedDC : savedDC;
    if (level < 1 || level > count) return FALSE;
    releaseState(dc->state);
    // The saved state brings its own references along, so nothing is retained here. Restoring
    // level 2 of 3 makes index 1 current, releases index 2 and keeps one level.
    dc->state = std::move(dc->saved[static_cast<size_t>(level - 1)]);
    for (size_t i = static_cast<size_t>(level); i < dc->saved.size(); ++i)
        releaseState(dc->saved[i]);
    dc->saved.resize(static_cast<size_t>(level - 1));
    // The restored state may name another bitmap, so the surface has to be taken from it again.
    if (dc->dcKind == DCKind::Memory) selectBitmapSurface(*dc);
    dc->clipChanged();
    return TRUE;
}
