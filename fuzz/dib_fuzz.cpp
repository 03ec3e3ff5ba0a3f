// Packed device-independent bitmaps as the resources hold them: any bytes are either refused or become a
// bitmap and an icon that can be drawn, without reading outside the data.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/api/win16.h"
#include "platform/gdi/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's length, so that any read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    HDC dc = CreateCompatibleDC(0);
    HBITMAP target = CreateBitmap(16, 16, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, target);
    if (HBITMAP bitmap = platform::gdi::createBitmapFromPackedDib(bytes.data(), bytes.size())) {
        HDC source = CreateCompatibleDC(0);
        HGDIOBJ previous = SelectObject(source, bitmap);
        BitBlt(dc, 0, 0, 16, 16, source, 0, 0, SRCCOPY);
        SelectObject(source, previous);
        DeleteDC(source);
        DeleteObject(bitmap);
    }
    if (HICON icon = platform::gdi::createIconFromPackedDib(bytes.data(), bytes.size())) {
        DrawIcon(dc, 0, 0, icon);
        DestroyIcon(icon);
    }
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    return 0;
}
