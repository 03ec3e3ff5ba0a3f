// Draws a page of 60 rows x 200 characters of fixed-pitch text into a window's surface, one TextOut per
// row as the text pane does, and times it against a plain 32-bit pixel fill of the same area. Prints
//   text_page_60x200 ours_seconds fill_seconds ratio
// where ratio is ours over the fill (the target is below 3). Each time is the best of many pages, drawn
// after one warm-up page so that the glyphs are cached as they are while the viewer runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/api/win16.h"
#include "platform/gdi/surface_dc.h"

namespace {

constexpr int kRows = 60;
constexpr int kColumns = 200;
constexpr int kPages = 200;

template <class F> double bestSeconds(F&& drawPage) {
    double best = 1e300;
    for (int i = 0; i < kPages; ++i) {
        auto start = std::chrono::steady_clock::now();
        drawPage(i);
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

} // namespace

int main() {
    HDC probe = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    SelectObject(probe, GetStockObject(SYSTEM_FIXED_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(probe, &tm);
    DeleteDC(probe);
    int width = kColumns * tm.tmAveCharWidth;
    int height = kRows * tm.tmHeight;

    platform::host::Surface surface;
    surface.resize(width + 8, height + 8);
    RECT client{4, 4, static_cast<int16_t>(4 + width), static_cast<int16_t>(4 + height)};
    HDC dc = platform::gdi::createSurfaceDC(1, &surface, POINT{4, 4}, platform::gdi::Region(client));
    SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));

    // Rows of printable text that shift from page to page, as a scrolling file does.
    std::vector<std::string> lines(kRows + 64);
    for (size_t r = 0; r < lines.size(); ++r)
        for (int c = 0; c < kColumns; ++c)
            lines[r] += static_cast<char>(' ' + (r * 7 + c * 13) % 95);
    auto page = [&](int n) {
        for (int row = 0; row < kRows; ++row) {
            const std::string& line = lines[static_cast<size_t>((row + n) % 64)];
            TextOut(dc, 0, row * tm.tmHeight, line.data(), kColumns);
        }
        surface.takeDirty();
    };
    page(0);
    double ours = bestSeconds(page);

    platform::host::Pixel color = 0;
    double fill = bestSeconds([&](int n) {
        color = static_cast<platform::host::Pixel>(n) * 0x010101;
        for (int y = 0; y < height; ++y)
            std::fill_n(surface.row(4 + y) + 4, width, color);
        asm volatile("" : : "r"(surface.pixels.data()) : "memory");
    });

    platform::gdi::releaseSurfaceDC(dc);
    std::printf("# %d x %d characters of %d x %d pixels; best of %d pages\n", kRows, kColumns,
                int{tm.tmAveCharWidth}, int{tm.tmHeight}, kPages);
    std::printf("text_page_60x200 %.6f %.6f %.2f\n", ours, fill, ours / fill);
    return 0;
}
