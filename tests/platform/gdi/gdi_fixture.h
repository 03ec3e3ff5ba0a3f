// A memory DC over a colour bitmap for exact-pixel tests, and a picture of its pixels as text: one
// character per pixel, so that an expected drawing reads as a small grid.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/api/win16.h"

namespace platform::testing {

inline char symbolOf(COLORREF c) {
    static const std::map<COLORREF, char> symbols = {{RGB(255, 255, 255), '.'}, {RGB(0, 0, 0), '#'},
                                                     {RGB(128, 128, 128), 'g'}, {RGB(192, 192, 192), 'l'},
                                                     {RGB(255, 0, 0), 'r'},     {RGB(0, 255, 0), 'G'},
                                                     {RGB(0, 0, 255), 'b'},     {RGB(0, 255, 255), 'c'},
                                                     {RGB(255, 0, 255), 'm'},   {RGB(255, 255, 0), 'y'}};
    auto it = symbols.find(c);
    return it == symbols.end() ? '?' : it->second;
}

class MemoryCanvas {
public:
    MemoryCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255)) : width_(width), height_(height) {
        HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        DeleteDC(screen);
        old_ = SelectObject(dc_, bitmap_);
        HBRUSH brush = CreateSolidBrush(fill);
        RECT all{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~MemoryCanvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
    // The whole bitmap, rows separated by newlines.
    std::string picture() const {
        std::string out;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x)
                out += symbolOf(at(x, y));
            out += '\n';
        }
        return out;
    }
    int countOf(COLORREF c) const {
        int n = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                n += at(x, y) == c;
        return n;
    }

private:
    int width_;
    int height_;
    HDC dc_ = 0;
    HBITMAP bitmap_ = 0;
    HGDIOBJ old_ = 0;
};

// Rows written one per string argument, joined the way picture() shows them.
template <class... Rows> std::string rows(Rows... r) {
    return ((std::string(r) + "\n") + ...);
}

} // namespace platform::testing
