// The default window procedure: what a window does with the messages its own procedure passes on.
//
// Sections: creation and frame geometry; text; painting and erasing; activation, focus and the mouse;
// keys and system commands; the rest.
#include <cstring>

#include "platform/api/look.h"
#include "platform/user/device_contexts.h"
#include "platform/user/menu_bar.h"
#include "platform/user/menu_loop.h"
#include "platform/user/message_queue.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_tree.h"

namespace platform::user {

namespace {

// ---- Creation and frame geometry ----

LRESULT calculateSize(Window& w, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means lParam points to NCCALCSIZE_PARAMS, whose first rectangle is the
    // proposed window rectangle; with zero, lParam points to that rectangle itself. Either way the
    // client rectangle overwrites it in place.
    RECT* r =
        wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    if (!r) return 0;
    // The layout is computed from the size alone, with the window's corner at (0, 0), then moved
    // to the corner of r. For a window at (100, 50), a client area at (4, 23) in the layout ends
    // up at (104, 73).
    NonClientLayout layout = (w.style & WS_MINIMIZE)
                                 ? iconicLayout(w, width(*r), height(*r))
                                 : nonClientLayout(w.style, w.exStyle, menuBarHeight(w.handle, width(*r)),
                                                   false, width(*r), height(*r));
    *r = offsetRect(layout.client, r->left, r->top);
    return 0;
}

// ---- Text ----

LRESULT setText(Window& w, LPARAM lParam) {
    auto text = reinterpret_cast<LPCSTR>(lParam);
    // An integer resource value is not an address and must not be read as a string; it clears the
    // text, as null does.
    w.text = text && !IS_INTRESOURCE(text) ? text : "";
    if (w.hostWindow && hostDriver()) hostDriver()->setWindowTitle(w.hostWindow, w.text.c_str());
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a border
    // alone would pass a plain bit test.
    if ((w.style & WS_CAPTION) == WS_CAPTION || (w.style & WS_MINIMIZE)) w.frameDirty = true;
    return TRUE;
}

LRESULT getText(const Window& w, WPARAM size, LPARAM lParam) {
    auto buffer = reinterpret_cast<LPSTR>(lParam);
    if (!buffer || size == 0) return 0;
    // One byte is kept for the terminator, and size 0 is turned away above because size - 1 would
    // wrap. With the text "Hello" and size 4, "Hel" is copied and 3 returned.
    size_t length = std::min<size_t>(w.text.size(), size - 1u);
    std::memcpy(buffer, w.text.data(), length);
    buffer[length] = '\0';
    return static_cast<LRESULT>(length);
}

// ---- Painting and erasing ----

LRESULT eraseBackground(const Window& w, HDC dc) {
    HBRUSH brush = w.windowClass ? w.windowClass->background : 0;
    if (!brush || !dc) return 0;
    RECT area;
    GetClipBox(dc, &area);
    FillRect(dc, &area, brush);
    return 1;
}

// The empty BeginPaint and EndPaint pair marks the update region as painted; without it WM_PAINT
// would keep coming back.
void paintDefault(HWND window) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
}

LRESULT controlColor(HDC dc, UINT type) {
    int background = type == CTLCOLOR_SCROLLBAR ? COLOR_SCROLLBAR : COLOR_WINDOW;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(background);
}

// ---- Activation, focus and the mouse ----

HCURSOR frameCursor(int hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return LoadCursor(0, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM:
        return LoadCursor(0, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
    case HTGROWBOX:
        return LoadCursor(0, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return LoadCursor(0, IDC_SIZENESW);
    default:
        return LoadCursor(0, IDC_ARROW);
    }
}

LRESULT setCursor(Window& w, LPARAM lParam) {
    // The parent is asked first, and a nonzero answer means it has dealt with the cursor, so the
    // child leaves it alone.
    if (isChild(w) && SendMessage(w.parent, WM_SETCURSOR, w.handle, lParam)) return TRUE;
    // Hit codes can be negative: HTERROR is -2, but LOWORD gives 65534, so without the signed cast
    // the test below would not match.
    auto hit = static_cast<int16_t>(LOWORD(lParam));
    UINT mouseMessage = HIWORD(lParam);
    if (hit == HTERROR) {
        if (mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_RBUTTONDOWN ||
            mouseMessage == WM_MBUTTONDOWN)
            beep();
        SetCursor(LoadCursor(0, IDC_ARROW));
        return TRUE;
    }
    if (hit == HTCLIENT) {
        // A class without a cursor leaves the cursor to the window, which sets it as the mouse moves.
        HCURSOR cursor = w.windowClass ? w.windowClass->cursor : 0;
        if (!cursor) return FALSE;
        SetCursor(cursor);
        return TRUE;
    }
    // HTGROWBOX lies outside the range HTSIZEFIRST to HTSIZELAST and needs its own test. A
    // maximized window keeps the arrow even on a sizing border.
    bool sizing = ((hit >= HTSIZEFIRST && hit <= HTSIZELAST) || hit == HTGROWBOX) &&
                  (w.style & WS_THICKFRAME) && !(w.style & WS_MAXIMIZE);
    SetCursor(sizing ? frameCursor(hit) : LoadCursor(0, IDC_ARROW));
    return TRUE;
}

LRESULT mouseActivate(Window& w, WPARAM wParam, LPARAM lParam) {
    if (isChild(w)) {
        if (LRESULT answer = SendMessage(w.parent, WM_MOUSEACTIVATE, wParam, lParam)) return answer;
    }
    return MA_ACTIVATE;
}

// ---- Keys and system commands ----

LRESULT systemCommand(HWND window, const Window& w, WPARAM wParam) {
    // The low four bits of a system command are used by the system itself and must be masked off:
    // 0xF063 still has to match SC_CLOSE, 0xF060.
    switch (wParam & 0xFFF0) {
    case SC_CLOSE:
        if (w.windowClass && (w.windowClass->style & CS_NOCLOSE)) return 0;
        SendMessage(window, WM_CLOSE, 0, 0);
        return 0;
    case SC_MINIMIZE:
        ShowWindow(window, SW_MINIMIZE);
        return 0;
    case SC_MAXIMIZE:
        ShowWindow(window, SW_SHOWMAXIMIZED);
        return 0;
    case SC_RESTORE:
        ShowWindow(window, SW_RESTORE);
        return 0;
    default:
        return 0;
    }
}

LRESULT systemKeyDown(HWND window, const Window& w, WPARAM key, LPARAM lParam) {
    // Bit 29 is set while Alt is held. F10 also arrives as WM_SYSKEYDOWN, without that bit.
    bool alt = (static_cast<uint32_t>(lParam) & (1u << 29)) != 0;
    if (alt && key == VK_F4) {
        // Alt+F4 closes the top-level window of the key, whichever of its windows has the focus.
        Window* top = topLevelOf(const_cast<Window&>(w));
        HWND target = top ? top->handle : window;
        // Posted rather than sent, so this key message is finished before the close can destroy
        // the window. Going through SC_CLOSE also keeps the CS_NOCLOSE check in systemCommand.
        PostMessage(target, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return 0;
}

} // namespace

} // namespace platform::user

using namespace platform::user;

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = findWindow(window);
    if (!w) return 0;
    // The menu and the frame get each message before the switch does. They fill in result when
    // they return true; otherwise it is uninitialized and must not be read.
    if (LRESULT result; menuDefault(window, message, wParam, lParam, result)) return result;
    if (LRESULT result; nonClientDefault(window, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_NCCREATE: {
        auto* create = reinterpret_cast<CREATESTRUCT*>(lParam);
        if (create && create->lpszName && !IS_INTRESOURCE(create->lpszName)) w->text = create->lpszName;
        if (w->hostWindow && hostDriver()) hostDriver()->setWindowTitle(w->hostWindow, w->text.c_str());
        return TRUE;
    }
    case WM_NCCALCSIZE:
        return calculateSize(*w, wParam, lParam);
    case WM_NCHITTEST:
        return hitTest(*w, MAKEPOINT(lParam));
    case WM_NCPAINT:
        paintNonClient(window);
        return 0;
    case WM_NCACTIVATE:
        w->captionActive = wParam != 0;
        w->frameDirty = true;
        return TRUE;

    case WM_SETTEXT:
        return setText(*w, lParam);
    case WM_GETTEXT:
        return getText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());

    case WM_PAINT:
        paintDefault(window);
        return 0;
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND:
        return eraseBackground(*w, wParam);
    case WM_SETREDRAW:
        // While the flag is set, visibleRegion is empty for this window and its descendants. DCs
        // already handed out keep their old drawable area until refreshed, so the refresh must
        // come after the change.
        w->redrawOff = wParam == 0;
        refreshDeviceContexts();
        return 0;
    case WM_CTLCOLOR:
        return controlColor(wParam, HIWORD(lParam));

    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(lParam)) SetFocus(window);
        return 0;
    case WM_MOUSEACTIVATE:
        return mouseActivate(*w, wParam, lParam);
    case WM_SETCURSOR:
        return setCursor(*w, lParam);
    case WM_MOUSEWHEEL:
        if (isChild(*w)) return SendMessage(w->parent, message, wParam, lParam);
        return 0;
    case WM_CANCELMODE:
        // The capture may belong to another window, which must not lose it here.
        if (GetCapture() == window) ReleaseCapture();
        return 0;

    case WM_SYSKEYDOWN:
        return systemKeyDown(window, *w, wParam, lParam);
    case WM_SYSCOMMAND:
        return systemCommand(window, *w, wParam);
    case WM_CLOSE:
        // The window is gone after this call, so w must not be used any more.
        DestroyWindow(window);
        return 0;

    case WM_WINDOWPOSCHANGED: {
        auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        UINT flags = position ? position->flags : 0;
        // Minimized is tested first, so it wins when both style bits are set.
        WPARAM sizeType = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                          : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                     : SIZE_RESTORED;
        // A copy, because the WM_MOVE handler may move or even destroy the window. For the same
        // reason w is not touched after that message, and the window is looked up again before
        // WM_SIZE.
        RECT client = w->client;
        // The move first, then the size, as the original sends them: a window that keeps its place learns
        // where it went before it learns the state it went there for.
        if (!(flags & SWP_NOMOVE))
            SendMessage(window, WM_MOVE, 0,
                        MAKELPARAM(static_cast<WORD>(client.left), static_cast<WORD>(client.top)));
        if (!(flags & SWP_NOSIZE) && findWindow(window))
            SendMessage(window, WM_SIZE, sizeType,
                        MAKELPARAM(static_cast<WORD>(width(client)), static_cast<WORD>(height(client))));
        return 0;
    }
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
        return TRUE;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        // -1 tells the list box to carry out its own action for the key.
        return -1;
    default:
        return 0;
    }
}
