// Arranging MDI children: cascading and tiling the open children (a maximised child is restored first),
// the maximised child's place, and icons in rows along the bottom of their parent (ArrangeIconicWindows).
// While children are minimised, cascading and tiling leave their row of icons free.
#include <algorithm>
#include <cmath>

#include "platform/api/look.h"
#include "platform/user/mdi_private.h"
#include "platform/user/rect.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user::mdi {

namespace {

// Each field starts at 1 and iconGrid keeps it at least 1, so the divisions and remainders taken
// by spacing or columns never meet a zero.
struct IconGrid {
    int spacingX = 1;
    int spacingY = 1;
    int columns = 1;
};

// arrangeArea and ArrangeIconicWindows both take their grid from here, so the rows kept free match
// the rows the icons fill. With a spacing of 75, a width of 300 gives 4 columns; a width of 50
// gives 0, raised to 1.
IconGrid iconGrid(int areaWidth) {
    IconGrid grid;
    grid.spacingX = std::max(GetSystemMetrics(SM_CXICONSPACING), 1);
    grid.spacingY = std::max(GetSystemMetrics(SM_CYICONSPACING), 1);
    grid.columns = std::max(areaWidth / grid.spacingX, 1);
    return grid;
}

std::vector<HWND> iconicChildren(const Window& parent) {
    std::vector<HWND> icons;
    for (HWND child : parent.children)
        if (isShownChild(child) && IsIconic(child)) icons.push_back(child);
    // Sorting by id keeps an icon's slot steady when activation changes the stacking order;
    // children with equal ids stay in stacking order.
    std::stable_sort(icons.begin(), icons.end(),
                     [](HWND a, HWND b) { return findWindow(a)->id < findWindow(b)->id; });
    return icons;
}

// The open children to arrange, bottom of the stacking order first; a maximised one is restored.
std::vector<HWND> openChildren(const ClientState& state, UINT flags) {
    std::vector<HWND> list;
    Window* client = findWindow(state.client);
    if (!client) return list;
    for (auto it = client->children.rbegin(); it != client->children.rend(); ++it) {
        HWND child = *it;
        if (!isShownChild(child) || IsIconic(child)) continue;
        if ((flags & MDITILE_SKIPDISABLED) && !IsWindowEnabled(child)) continue;
        list.push_back(child);
    }
    // Restoring waits until the walk is over: ShowWindow sends messages, and a handler that
    // changes client->children would upset the iterators.
    for (HWND child : list)
        if (IsZoomed(child)) ShowWindow(child, SW_SHOWNOACTIVATE);
    return list;
}

// The client area less the rows its icons take.
RECT arrangeArea(const ClientState& state) {
    RECT area;
    GetClientRect(state.client, &area);
    Window* client = findWindow(state.client);
    size_t icons = client ? iconicChildren(*client).size() : 0;
    if (icons > 0) {
        // The icons move into their rows first, so that they really lie in the strip taken off
        // below.
        ArrangeIconicWindows(state.client);
        IconGrid grid = iconGrid(width(area));
        // Rounds up: 5 icons in 4 columns give (5 + 3) / 4 = 2 rows.
        int rows = static_cast<int>((icons + static_cast<size_t>(grid.columns) - 1) /
                                    static_cast<size_t>(grid.columns));
        // When the rows are taller than the client area, the result is an empty area, not an
        // inverted one.
        area.bottom = static_cast<int16_t>(std::max<int>(area.top, area.bottom - rows * grid.spacingY));
    }
    return area;
}

// Leaves stacking order and activation alone, so the order the callers took their list in still
// holds while they place it.
void place(HWND child, int x, int y, int cx, int cy) {
    SetWindowPos(child, 0, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void cascadeChildren(ClientState& state, UINT flags) {
    std::vector<HWND> list = openChildren(state, flags);
    // Without open children the icons stay put too, since arrangeArea is what moves them.
    if (list.empty()) return;
    RECT area = arrangeArea(state);
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // After this many places the cascade starts again at the top left, so that no window gets smaller
    // than half the area.
    int places = std::max(1, std::min(width(area), height(area)) / 2 / step);
    // Only the offsets in use reduce the size. In an area of 400 by 300 with a step of 24 there
    // are 150 / 24 = 6 places; 3 windows become 352 by 252, and the last, at offset 48, ends
    // exactly at the area's corner. The minimum tracking size may push windows past the edge.
    int shown = std::min(static_cast<int>(list.size()), places);
    int cx = std::max(width(area) - step * (shown - 1), GetSystemMetrics(SM_CXMINTRACK));
    int cy = std::max(height(area) - step * (shown - 1), GetSystemMetrics(SM_CYMINTRACK));
    for (size_t i = 0; i < list.size(); ++i) {
        // With 6 places the seventh window is back at offset 0.
        int offset = static_cast<int>(i % static_cast<size_t>(places)) * step;
        place(list[i], area.left + offset, area.top + offset, cx, cy);
    }
}

void tileChildren(ClientState& state, UINT flags) {
    std::vector<HWND> list = openChildren(state, flags);
    if (list.empty()) return;
    // The active child first, at the top left.
    std::reverse(list.begin(), list.end());
    RECT area = arrangeArea(state);
    int count = static_cast<int>(list.size());
    // Side by side (vertical tiling) the windows go in rows; one above another, in columns. Lanes that
    // hold one window more than the others come last.
    int lanes = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(count))));
    bool horizontal = (flags & MDITILE_HORIZONTAL) != 0;
    // Lanes divide "across", and the windows of a lane divide "along": horizontal tiling makes the
    // lanes columns, otherwise they are rows.
    int across = horizontal ? width(area) : height(area);
    int along = horizontal ? height(area) : width(area);
    int next = 0;
    for (int lane = 0; lane < lanes; ++lane) {
        // Five windows make 2 lanes, of 2 and then 3. Lanes never outnumber windows, so inLane is
        // at least 1 and can divide below.
        int inLane = count / lanes + (lane >= lanes - count % lanes ? 1 : 0);
        // Multiplying before dividing makes neighbouring lanes share an edge and leaves no pixels
        // over: 100 across 3 lanes gives 0-33, 33-66 and 66-100.
        int laneStart = across * lane / lanes, laneEnd = across * (lane + 1) / lanes;
        for (int i = 0; i < inLane; ++i, ++next) {
            int start = along * i / inLane, end = along * (i + 1) / inLane;
            if (horizontal)
                place(list[static_cast<size_t>(next)], area.left + laneStart, area.top + start,
                      laneEnd - laneStart, end - start);
            else
                place(list[static_cast<size_t>(next)], area.left + start, area.top + laneStart, end - start,
                      laneEnd - laneStart);
        }
    }
}

// Without a parent the info stays as the caller passed it.
void fillMaximizedInfo(HWND child, MINMAXINFO& info) {
    Window* w = findWindow(child);
    Window* parent = w ? parentOf(*w) : nullptr;
    if (!parent) return;
    RECT r = makeRect(0, 0, width(parent->client), height(parent->client));
    // Grows the parent's client area by the child's borders and caption, so the child's own client
    // area fills it and the frame falls outside; the position is then usually negative. The state
    // bits are masked out so that the current state does not affect the result.
    AdjustWindowRectEx(&r, w->style & ~(WS_MINIMIZE | WS_MAXIMIZE), FALSE, w->exStyle);
    info.ptMaxPosition = POINT{r.left, r.top};
    info.ptMaxSize = POINT{static_cast<int16_t>(width(r)), static_cast<int16_t>(height(r))};
    // The tracking limit is only ever raised, so it cannot be below the maximised size.
    info.ptMaxTrackSize.x = std::max(info.ptMaxTrackSize.x, info.ptMaxSize.x);
    info.ptMaxTrackSize.y = std::max(info.ptMaxTrackSize.y, info.ptMaxSize.y);
}

RECT maximizedRect(HWND child) {
    MINMAXINFO info{};
    fillMaximizedInfo(child, info);
    // The defaults are filled in before the child is asked, so its handler can read and change
    // them; the rectangle is built from what it leaves, with negative sizes taken as 0.
    SendMessage(child, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return makeRect(info.ptMaxPosition.x, info.ptMaxPosition.y,
                    static_cast<long long>(info.ptMaxPosition.x) + std::max<int>(info.ptMaxSize.x, 0),
                    static_cast<long long>(info.ptMaxPosition.y) + std::max<int>(info.ptMaxSize.y, 0));
}

// Asks for the rectangle anew for each maximised child, since it depends on the client's present
// size and the child's own answer.
void fitMaximizedChild(ClientState& state) {
    for (HWND child : childrenOf(state)) {
        if (!IsZoomed(child)) continue;
        RECT r = maximizedRect(child);
        place(child, r.left, r.top, width(r), height(r));
    }
}

} // namespace platform::user::mdi

using namespace platform::user;

void ArrangeIconicWindows(HWND parent) {
    Window* p = findWindow(parent);
    if (!p) return;
    SIZE area{static_cast<int16_t>(width(p->client)), static_cast<int16_t>(height(p->client))};
    std::vector<HWND> icons = mdi::iconicChildren(*p);
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        RECT place = iconPlace(area, static_cast<int>(slot));
        SetWindowPos(icons[slot], 0, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
