// The device context with its attributes and selections (device_context.cpp), the stock objects and the
// references that DC states hold (objects.cpp), and the screen that every DC shares (look.cpp). Nothing
// outside platform/gdi includes it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/handle_table.h"

namespace platform::gdi {

// The attributes and selections of a DC; SaveDC keeps copies of it.
struct DCState {
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    int mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    POINT viewportOrg{0, 0};
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    int currentX = 0;
    int currentY = 0;
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;
    HPALETTE palette = 0;
    std::optional<Region> clip; // device coordinates
};

enum class DCKind : uint8_t {
    Surface, // a window's part of its top-level surface, made by the window manager
    Memory,  // draws into the selected bitmap
    Info,    // answers questions, draws nothing
    Display  // the whole screen: there is no surface of it to draw on
};

struct DeviceContext : Object {
    static constexpr Kind kKind = Kind::DC;
    DeviceContext() : Object(kKind) {}
    ~DeviceContext() override;

    DCKind dcKind = DCKind::Info;
    HWND window = 0;
    host::Surface* surface = nullptr; // where device pixels go; none draws nothing
    bool mono = false;                // a memory DC with a monochrome bitmap
    POINT origin{0, 0};               // device (0, 0) in surface coordinates
    Region visible;                   // surface coordinates
    DCState state;
    std::vector<DCState> saved;

    // The visible area narrowed by the clip region, in surface coordinates.
    const Region& drawable();
    void clipChanged() { drawableValid_ = false; }

private:
    Region drawable_;
    bool drawableValid_ = false;
};

// A DC with the default attributes and stock selections.
std::unique_ptr<DeviceContext> newDeviceContext(DCKind kind);
DeviceContext* findDC(HDC dc);
DCState* findState(HDC dc);

// ---- Stock objects and selection (objects.cpp) ----
HGDIOBJ stockObject(int index);
// The 1 x 1 monochrome bitmap that every new memory DC starts with.
HBITMAP defaultBitmap();
// Counts a reference from a DC state to the object (and back).
void retain(HGDIOBJ object, HDC dc);
void release(HGDIOBJ object);
void retainState(const DCState& state, HDC dc);
void releaseState(const DCState& state);
// A memory DC takes its surface from the bitmap selected into it.
void selectBitmapSurface(DeviceContext& dc);

// ---- The screen (look.cpp) ----
int screenWidth();
int screenHeight();
// GetDeviceCaps of the screen, which every DC shares.
int screenCaps(int index);

} // namespace platform::gdi
