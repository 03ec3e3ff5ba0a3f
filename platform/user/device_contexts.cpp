// Device contexts on windows: GetDC, GetDCEx, GetWindowDC and the DC of BeginPaint, each drawing on its
// top-level window's surface only where the window is visible (inside its parents' client areas, beside
// siblings above it when it clips siblings, around its children when it clips children). The DCs handed
// out are kept up to date as windows move, show and hide.
#include <algorithm>

#include "platform/api/check.h"
#include "platform/gdi/surface_dc.h"
#include "platform/user/device_contexts.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

struct DCRecord {
    HDC dc = 0;
    HWND window = 0;
    bool wholeWindow = false;
    bool own = false;
    bool clipChildren = false;
    // Further limits, in the coordinates of the DC (client or window).
    std::optional<Region> intersect;
    std::optional<Region> exclude;
};

std::vector<DCRecord>& records() {
    static std::vector<DCRecord> list;
    return list;
}

DCRecord* findRecord(HDC dc) {
    auto& list = records();
    auto it = std::find_if(list.begin(), list.end(), [&](const DCRecord& r) { return r.dc == dc; });
    return it == list.end() ? nullptr : &*it;
}

void subtractWindow(Region& region, const Window& w) {
    if (w.style & WS_VISIBLE) region.subtract(surfaceWindowRect(w));
}

Region visibleRegion(const Window& w, bool wholeWindow, bool clipChildren) {
    if (!isShownOnScreen(w) || !w.parent) return Region();
    for (const Window* x = &w; x && x->parent; x = parentOf(*x))
        if (x->redrawOff || (x != &w && (x->style & WS_MINIMIZE))) return Region();
    Region region(wholeWindow ? surfaceWindowRect(w) : surfaceClientRect(w));
    for (const Window* x = &w; x && x->parent && !isTopLevel(*x); x = parentOf(*x)) {
        const Window* p = parentOf(*x);
        region.intersect(surfaceClientRect(*p));
        if (!(x->style & WS_CLIPSIBLINGS)) continue;
        for (HWND sibling : p->children) {
            if (sibling == x->handle) break;
            if (const Window* s = findWindow(sibling)) subtractWindow(region, *s);
        }
    }
    if (clipChildren && !(w.style & WS_MINIMIZE)) {
        // Children show only inside this window's client area: a child reaching past it must not take the
        // frame, the scroll bars or the menu bar away from the window's own drawing.
        Region children;
        for (HWND child : w.children)
            if (const Window* c = findWindow(child); c && (c->style & WS_VISIBLE))
                children.unite(Region(surfaceWindowRect(*c)));
        children.intersect(surfaceClientRect(w));
        region.subtract(children);
    }
    return region;
}

host::Surface* surfaceOf(Window& w) {
    Window* top = topLevelOf(w);
    return top ? top->surface.get() : nullptr;
}

// Where the DC's (0, 0) lies on the surface and what it may draw.
void areaOf(const DCRecord& r, host::Surface*& surface, POINT& origin, Region& drawable) {
    surface = nullptr;
    origin = POINT{0, 0};
    drawable.clear();
    Window* w = findWindow(r.window);
    if (!w) return;
    surface = surfaceOf(*w);
    RECT frame = r.wholeWindow ? surfaceWindowRect(*w) : surfaceClientRect(*w);
    origin = POINT{frame.left, frame.top};
    drawable = visibleRegion(*w, r.wholeWindow, r.clipChildren);
    if (r.intersect) {
        Region limit = *r.intersect;
        limit.offset(origin.x, origin.y);
        drawable.intersect(limit);
    }
    if (r.exclude) {
        Region limit = *r.exclude;
        limit.offset(origin.x, origin.y);
        drawable.subtract(limit);
    }
}

void applyArea(const DCRecord& r) {
    host::Surface* surface;
    POINT origin;
    Region drawable;
    areaOf(r, surface, origin, drawable);
    gdi::setSurfaceDCArea(r.dc, surface, origin, drawable);
}

HDC makeDC(DCRecord record) {
    host::Surface* surface;
    POINT origin;
    Region drawable;
    areaOf(record, surface, origin, drawable);
    record.dc = gdi::createSurfaceDC(record.window, surface, origin, drawable);
    if (!record.dc) return 0;
    records().push_back(std::move(record));
    return records().back().dc;
}

bool clipsChildren(const Window& w, DWORD flags) {
    return (w.style & WS_CLIPCHILDREN) || (flags & DCX_CLIPCHILDREN);
}

// The window's own DC (CS_OWNDC): made once, then handed out again with its attributes kept.
HDC ownDC(Window& w) {
    if (!w.ownDC) {
        DCRecord record;
        record.window = w.handle;
        record.own = true;
        record.clipChildren = clipsChildren(w, 0);
        w.ownDC = makeDC(std::move(record));
    }
    return w.ownDC;
}

bool hasOwnDC(const Window& w) {
    return w.windowClass && (w.windowClass->style & (CS_OWNDC | CS_CLASSDC));
}

} // namespace

Region visibleRegion(const Window& w, bool wholeWindow) {
    return visibleRegion(w, wholeWindow, (w.style & WS_CLIPCHILDREN) != 0);
}

size_t liveDeviceContextCount() {
    return records().size();
}

void refreshDeviceContexts() {
    for (const DCRecord& r : records())
        applyArea(r);
}

void releaseWindowDCs(HWND window) {
    auto& list = records();
    for (auto it = list.begin(); it != list.end();) {
        if (it->window == window) {
            gdi::releaseSurfaceDC(it->dc);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    if (Window* w = findWindow(window)) w->ownDC = 0;
}

HDC beginPaintDC(Window& w, const Region& paintRegion) {
    if (hasOwnDC(w)) {
        HDC dc = ownDC(w);
        if (DCRecord* r = findRecord(dc)) {
            r->intersect = paintRegion;
            r->wholeWindow = false;
            r->exclude.reset();
            applyArea(*r);
        }
        return dc;
    }
    DCRecord record;
    record.window = w.handle;
    record.clipChildren = clipsChildren(w, 0);
    record.intersect = paintRegion;
    return makeDC(std::move(record));
}

void endPaintDC(HWND window, HDC dc) {
    DCRecord* r = findRecord(dc);
    if (!r || r->window != window) return;
    if (r->own) {
        r->intersect.reset();
        applyArea(*r);
        return;
    }
    ReleaseDC(window, dc);
}

} // namespace platform::user

using namespace platform::user;

HDC GetDCEx(HWND window, HRGN clip, DWORD flags) {
    Window* w = window ? findWindow(window) : &desktop();
    if (!w) return 0;
    bool whole = (flags & DCX_WINDOW) != 0;
    if (hasOwnDC(*w) && !whole && !(flags & DCX_CACHE) && !clip) {
        HDC dc = ownDC(*w);
        if (DCRecord* r = findRecord(dc)) {
            r->intersect.reset();
            r->exclude.reset();
            applyArea(*r);
        }
        return dc;
    }
    DCRecord record;
    record.window = w->handle;
    record.wholeWindow = whole;
    record.clipChildren = clipsChildren(*w, flags);
    if (clip && (flags & DCX_INTERSECTRGN)) record.intersect = regionOfHandle(clip);
    if (clip && (flags & DCX_EXCLUDERGN)) record.exclude = regionOfHandle(clip);
    return makeDC(std::move(record));
}

HDC GetDC(HWND window) {
    return GetDCEx(window, 0, 0);
}

HDC GetWindowDC(HWND window) {
    return GetDCEx(window, 0, DCX_WINDOW);
}

int ReleaseDC(HWND, HDC dc) {
    auto& list = records();
    auto it = std::find_if(list.begin(), list.end(), [&](const DCRecord& r) { return r.dc == dc; });
    // The documented call fails quietly on a context it does not know; the checked build stops there, since
    // only a programming error (a double release, a context never taken) gives one.
    TESSARAL_CHECK(it != list.end(), "ReleaseDC was given a context the layer never handed out or took back");
    if (it == list.end()) return 0;
    // A window's own DC stays with the window; releasing it has no effect.
    if (it->own) return 0;
    platform::gdi::releaseSurfaceDC(dc);
    list.erase(it);
    return 1;
}

HWND WindowFromDC(HDC dc) {
    return platform::gdi::windowFromDC(dc);
}
