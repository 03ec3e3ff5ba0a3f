// Invalid regions and painting: what InvalidateRect and its relatives add to a window's update region,
// which window the queue's WM_PAINT goes to, and BeginPaint/EndPaint with the frame and erase steps.
#include "platform/user/painting.h"
#include "platform/user/device_contexts.h"
#include "platform/user/message_queue.h"
#include "platform/user/rect.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

RECT clientBounds(const Window& w) {
    return makeRect(0, 0, width(w.client), height(w.client));
}

// The window, as drawn, shows on the screen: it and its ancestors are visible and not cut off from
// redrawing, and no ancestor is minimised (a minimised window shows as its icon, without its children).
bool paintable(const Window& w) {
    // The walk ends at a window without a parent, whose own flags are not looked at. The window
    // itself may be minimised, since its icon still has to be painted.
    for (const Window* x = &w; x && x->parent; x = parentOf(*x)) {
        if (!(x->style & WS_VISIBLE) || x->redrawOff) return false;
        if ((x->style & WS_MINIMIZE) && x != &w) return false;
    }
    return true;
}

bool hasFrame(const Window& w) {
    return w.client.left != w.rect.left || w.client.top != w.rect.top || w.client.right != w.rect.right ||
           w.client.bottom != w.rect.bottom;
}

// A region in the window's own coordinates (0, 0 at its top-left): what falls on the frame marks the
// frame for painting, the rest goes to the client area.
void invalidateWindowRegion(Window& w, Region region, bool erase, bool allChildren) {
    if (!(w.style & WS_VISIBLE)) return;
    int clientX = w.client.left - w.rect.left;
    int clientY = w.client.top - w.rect.top;
    // The frame has no region of its own, only a flag, so touching any part of it marks all of it.
    // The region need not be cut to the client area here, because invalidateClient does that after
    // the shift: with a client origin of 4, 24 the point 10, 30 becomes 6, 6.
    Region outside = region;
    outside.subtract(makeRect(clientX, clientY, clientX + width(w.client), clientY + height(w.client)));
    if (!outside.isEmpty()) w.frameDirty = true;
    region.offset(-clientX, -clientY);
    invalidateClient(w, region, erase, allChildren);
}

// Searches depth first, a parent before its children, so a parent paints its background before
// they draw. A window that is not paintable ends the search of its whole branch, while one that
// merely fails the filter is still searched for a matching child.
HWND findToPaint(const Window& w, const MessageFilter& filter) {
    if (!paintable(w)) return 0;
    if (needsPaint(w) && (!filter.window || filter.window == w.handle)) return w.handle;
    for (HWND child : w.children)
        if (const Window* c = findWindow(child))
            if (HWND found = findToPaint(*c, filter)) return found;
    return 0;
}

void updateTree(HWND window) {
    Window* w = findWindow(window);
    if (!w) return;
    if (needsPaint(*w)) SendMessage(window, WM_PAINT, 0, 0);
    // WM_PAINT runs the window's own procedure, which may destroy the window, so the pointer is
    // looked up again. The child list is copied for the same reason: painting a child may change
    // it.
    w = findWindow(window);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        updateTree(child);
}

} // namespace

// Adds the region, in client coordinates, to the window and then to each visible child it touches.
// An invisible window collects nothing, and a region wholly outside the client area changes
// nothing.
void invalidateClient(Window& w, const Region& region, bool erase, bool allChildren) {
    if (!(w.style & WS_VISIBLE)) return;
    Region part = region;
    part.intersect(clientBounds(w));
    if (part.isEmpty()) return;
    w.update.unite(part);
    if (erase) w.erase = true;
    // A window with WS_CLIPCHILDREN does not draw over its children, so they need no repainting
    // unless the caller asks for all of them.
    if (!allChildren && (w.style & WS_CLIPCHILDREN)) return;
    for (HWND child : w.children) {
        Window* c = findWindow(child);
        if (!c || !(c->style & WS_VISIBLE)) continue;
        // A child's rect is in this window's client coordinates. For a part of 0, 0, 20, 20 and a
        // child at 10, 10, 50, 50, the overlap 10, 10, 20, 20 becomes 0, 0, 10, 10 in the child's
        // own coordinates.
        Region under = part;
        under.intersect(c->rect);
        if (under.isEmpty()) continue;
        under.offset(-c->rect.left, -c->rect.top);
        invalidateWindowRegion(*c, under, erase, allChildren);
    }
}

void invalidateWholeWindow(Window& w) {
    if (!(w.style & WS_VISIBLE)) return;
    // The frame is marked separately, because invalidateClient touches only the client area of the
    // window it is given.
    if (hasFrame(w)) w.frameDirty = true;
    invalidateClient(w, Region(clientBounds(w)), true, true);
}

void invalidateExposed(Window& parent, const RECT& parentClientRect) {
    invalidateClient(parent, Region(parentClientRect), true, true);
}

// A dirty frame is enough by itself, so WM_PAINT can come with an empty update region; BeginPaint
// then sends WM_NCPAINT.
bool needsPaint(const Window& w) {
    return paintable(w) && (!w.update.isEmpty() || w.frameDirty);
}

// Only looks, without clearing anything: the same window is found again until its update region
// and frame flag are cleared. The desktop itself is never returned, as the search starts at its
// children.
HWND windowToPaint(const MessageFilter& filter) {
    for (HWND top : desktop().children)
        if (const Window* w = findWindow(top))
            if (HWND found = findToPaint(*w, filter)) return found;
    return 0;
}

bool paintPending() {
    return windowToPaint(MessageFilter{}) != 0;
}

} // namespace platform::user

using namespace platform::user;

namespace {

Region clientRegionOf(const Window& w, LPCRECT rect) {
    if (!rect) return Region(makeRect(0, 0, width(w.client), height(w.client)));
    return Region(*rect);
}

// Erases the window's update region at once, as GetUpdateRect and GetUpdateRgn do when asked to.
void eraseNow(HWND window) {
    Window* w = findWindow(window);
    if (!w || !w->erase || w->update.isEmpty()) return;
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    if (!clip) return;
    setRegionOfHandle(clip, w->update);
    HDC dc = GetDCEx(window, clip, DCX_INTERSECTRGN);
    DeleteObject(clip);
    if (!dc) return;
    // The erase flag falls only when the procedure reports that it erased; otherwise BeginPaint
    // sends WM_ERASEBKGND again. The update region stays, since the contents are still to be
    // painted.
    bool erased = SendMessage(window, WM_ERASEBKGND, dc, 0) != 0;
    ReleaseDC(window, dc);
    if (erased)
        if (Window* after = findWindow(window)) after->erase = false;
}

} // namespace

void InvalidateRect(HWND window, LPCRECT rect, BOOL erase) {
    // Without a window, rect and erase are not used: everything is invalidated and erased.
    if (!window) {
        // The whole screen: every top-level window, frames included.
        std::vector<HWND> tops = desktop().children;
        for (HWND top : tops)
            if (Window* w = findWindow(top)) invalidateWholeWindow(*w);
        return;
    }
    Window* w = findWindow(window);
    if (w) invalidateClient(*w, clientRegionOf(*w, rect), erase != 0, false);
}

void InvalidateRgn(HWND window, HRGN region, BOOL erase) {
    Window* w = findWindow(window);
    if (!w) return;
    if (!region) {
        InvalidateRect(window, nullptr, erase);
        return;
    }
    invalidateClient(*w, regionOfHandle(region), erase != 0, false);
}

void ValidateRect(HWND window, LPCRECT rect) {
    Window* w = findWindow(window);
    if (!w) return;
    // Validating leaves the frame flag and the children alone. Once the update region is empty the
    // erase request goes too, or a later invalidation without erase would inherit it.
    if (!rect) {
        w->update.clear();
        w->erase = false;
        return;
    }
    w->update.subtract(*rect);
    if (w->update.isEmpty()) w->erase = false;
}

void ValidateRgn(HWND window, HRGN region) {
    Window* w = findWindow(window);
    if (!w) return;
    if (!region) {
        ValidateRect(window, nullptr);
        return;
    }
    w->update.subtract(regionOfHandle(region));
    if (w->update.isEmpty()) w->erase = false;
}

BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase) {
    Window* w = findWindow(window);
    if (!w) {
        if (rect) *rect = RECT{0, 0, 0, 0};
        return FALSE;
    }
    if (erase) eraseNow(window);
    // Erasing sends a message to the window, which may destroy it or change its update region, so
    // both are read afresh afterwards.
    w = findWindow(window);
    if (!w) return FALSE;
    // The smallest rectangle around the region, which may cover places that are still valid.
    if (rect) *rect = w->update.bounds();
    return !w->update.isEmpty();
}

int GetUpdateRgn(HWND window, HRGN region, BOOL erase) {
    Window* w = findWindow(window);
    if (!w || !region) return ERROR;
    if (erase) eraseNow(window);
    w = findWindow(window);
    if (!w) return ERROR;
    setRegionOfHandle(region, w->update);
    if (w->update.isEmpty()) return NULLREGION;
    return w->update.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Sends WM_PAINT straight to the procedures of the window and its descendants, without waiting for
// the queue.
void UpdateWindow(HWND window) {
    updateTree(window);
}

// Works in two steps: first the invalid state is changed, with RDW_INVALIDATE taking precedence
// over RDW_VALIDATE, then painting or erasing is done at once if asked for. Without a window it
// acts on the desktop.
BOOL RedrawWindow(HWND window, LPCRECT rect, HRGN region, UINT flags) {
    Window* w = window ? findWindow(window) : &desktop();
    if (!w) return FALSE;
    bool allChildren = (flags & RDW_ALLCHILDREN) != 0;
    if (flags & RDW_INVALIDATE) {
        Region area = region ? regionOfHandle(region) : clientRegionOf(*w, rect);
        if (flags & RDW_FRAME) w->frameDirty = true;
        // The region is added here directly, because invalidateClient would pass it on to the
        // children.
        if (flags & RDW_NOCHILDREN) {
            Region own = area;
            own.intersect(makeRect(0, 0, width(w->client), height(w->client)));
            if (!own.isEmpty() && (w->style & WS_VISIBLE)) {
                w->update.unite(own);
                if (flags & RDW_ERASE) w->erase = true;
            }
        } else {
            invalidateClient(*w, area, (flags & RDW_ERASE) != 0, allChildren);
        }
    } else if (flags & RDW_VALIDATE) {
        if (region) {
            ValidateRgn(window, region);
        } else {
            ValidateRect(window, rect);
        }
        if (flags & RDW_NOFRAME) w->frameDirty = false;
    }
    // RDW_UPDATENOW takes precedence over RDW_ERASENOW, as BeginPaint erases on the way.
    if (flags & RDW_UPDATENOW) {
        if (flags & RDW_NOCHILDREN) {
            if (needsPaint(*w)) SendMessage(w->handle, WM_PAINT, 0, 0);
        } else {
            updateTree(w->handle);
        }
    } else if (flags & RDW_ERASENOW) {
        eraseNow(w->handle);
    }
    return TRUE;
}

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
    if (!paint) return 0;
    *paint = PAINTSTRUCT{};
    Window* w = findWindow(window);
    if (!w) return 0;
    hideCaretForPaint(window);
    // The flag is cleared before the message is sent, so a frame marked again during WM_NCPAINT is
    // painted next time. The procedure may destroy the window, hence the new lookup.
    if (w->frameDirty) {
        w->frameDirty = false;
        SendMessage(window, WM_NCPAINT, 1, 0);
        w = findWindow(window);
        if (!w) return 0;
    }
    // The region and the erase flag are taken and cleared before the background is erased, so
    // whatever is invalidated from then on brings a new WM_PAINT. The cut to the client area
    // matters when the window has shrunk since it was invalidated.
    Region region = w->update;
    region.intersect(makeRect(0, 0, width(w->client), height(w->client)));
    bool erase = w->erase;
    w->update.clear();
    w->erase = false;
    HDC dc = beginPaintDC(*w, region);
    paint->hdc = dc;
    paint->rcPaint = region.bounds();
    // fErase stays set when the procedure returned 0, which tells the program to erase the
    // background itself.
    if (dc && erase) paint->fErase = SendMessage(window, WM_ERASEBKGND, dc, 0) == 0;
    return dc;
}

// The caret comes back even when there is no DC to release, because BeginPaint hides it before it
// asks for one.
void EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (paint && paint->hdc) endPaintDC(window, paint->hdc);
    showCaretAfterPaint(window);
}
