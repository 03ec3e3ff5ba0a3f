// A solid one-pixel pen made for one drawing call: selected into the device context while it lives, then
// the previous pen is put back and the pen deleted.
#pragma once

#include "platform/api/gdi.h"

class SolidPen {
public:
    SolidPen(HDC dc, COLORREF colour) : dc_(dc), pen_(CreatePen(PS_SOLID, 1, colour)) {
        previous_ = SelectObject(dc_, pen_);
    }
    ~SolidPen() {
        SelectObject(dc_, previous_);
        DeleteObject(pen_);
    }
    SolidPen(const SolidPen&) = delete;
    SolidPen& operator=(const SolidPen&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ previous_;
};
