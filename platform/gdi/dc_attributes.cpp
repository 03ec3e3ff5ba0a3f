// The drawing attributes of a device context: colours, background mode, binary raster operation, text
// alignment and brush origin.
#include "platform/gdi/device_context.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/surface_types.h"

using namespace platform::gdi;

namespace {

// T is deduced from both the field and the failure value, so the two must have exactly the same
// type (hence UINT{0} in SetTextAlign); the new value may differ and is cast. On an unknown DC
// nothing is stored.
template <class T, class V> T exchange(HDC dc, T DCState::*field, V value, T failure) {
    DCState* s = findState(dc);
    if (!s) return failure;
    T old = s->*field;
    s->*field = static_cast<T>(value);
    return old;
}

template <class T> T read(HDC dc, T DCState::*field, T failure) {
    DCState* s = findState(dc);
    return s ? s->*field : failure;
}

} // namespace

// The colour is stored as given and read back the same; the mask to 24 bits is applied only when
// it is turned into a pixel.
COLORREF SetBkColor(HDC dc, COLORREF color) {
    return exchange(dc, &DCState::bkColor, color, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) {
    return read(dc, &DCState::bkColor, CLR_INVALID);
}
COLORREF SetTextColor(HDC dc, COLORREF color) {
    return exchange(dc, &DCState::textColor, color, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) {
    return read(dc, &DCState::textColor, CLR_INVALID);
}

int SetBkMode(HDC dc, int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return exchange(dc, &DCState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) {
    return read(dc, &DCState::bkMode, 0);
}

int SetROP2(HDC dc, int mode) {
    // A mode outside the range leaves the current one in force. As R2_BLACK is 1, a return of 0
    // cannot be mistaken for an earlier mode.
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return exchange(dc, &DCState::rop2, mode, 0);
}

UINT SetTextAlign(HDC dc, UINT flags) {
    return exchange(dc, &DCState::textAlign, flags, UINT{0});
}
