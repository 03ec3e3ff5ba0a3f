#include "framework/core/Bitmap.h"

#include "framework/core/Application.h"
#include "framework/core/DisplayContext.h"
#include "framework/core/ResourceName.h"
#include "platform/api/kernel.h"

// The context is taken for the call (a nested begin when it already is), so that there is a DC to be
// compatible with.
Bitmap::Bitmap(DisplayContext& dc, int16_t cx, int16_t cy) : GdiObject(0, 0) {
    dc.begin();
    handle = CreateCompatibleBitmap(dc.hdc, cx, cy);
    dc.end();
}

Bitmap::Bitmap(const ResourceName& name) : GdiObject(0, 0) {
    HINSTANCE library = 0;
    HINSTANCE instance = name.instance ? name.instance : Application::instanceHandle();
    if (name.moduleFileName) {
        library = LoadLibrary(name.moduleFileName);
        if (library > 32) instance = library;
    }
    handle = LoadBitmap(instance, name.value());
    if (library > 32) FreeLibrary(library);
}

SIZE Bitmap::size() const {
    BITMAP info{};
    if (!handle || !GetObject(handle, sizeof info, &info)) return SIZE{0, 0};
    return SIZE{static_cast<int16_t>(info.bmWidth), static_cast<int16_t>(info.bmHeight)};
}
