// The "static" class: texts aligned left, centred or right (wrapped at words unless told otherwise), an
// icon named by the text, and filled or framed rectangles in the black, grey and white of the desktop.
// Statics take no input: the mouse passes through them to what lies below.
#include <cstdlib>

#include "platform/controls/controls_private.h"

namespace platform::controls {

namespace {

// Shows a text, an icon or a plain shape, chosen by the low bits of the window style. Each
// window's font and icon live in a table entry made at WM_NCCREATE and dropped at WM_NCDESTROY,
// and staticProc looks it up for every message in between. Icons arrive through the creation text,
// a later WM_SETTEXT or STM_SETICON, and setIcon stores them and resizes the window. Changes
// mostly just invalidate the window, and paint then draws everything, background included.
struct StaticState {
    HFONT font = 0;
    HICON icon = 0;
};

StateTable<StaticState>& statics() {
    static StateTable<StaticState> table;
    return table;
}

DWORD kindOf(HWND window) {
    // The low four bits hold one kind as a number, not as separate flags. Masking drops modifiers
    // such as SS_NOPREFIX, which would otherwise spoil the comparisons.
    return controlStyle(window) & 0x0F;
}

// The icon the text names: "#123" or a bare number is a resource id, anything else a resource name; an
// integer in the place of the text is the id itself.
HICON loadNamedIcon(HWND window, const char* text) {
    auto instance = static_cast<HINSTANCE>(GetWindowWord(window, GWW_HINSTANCE));
    // This test comes before any read of the text, since such a pointer is really a number and
    // must not be followed.
    if (text && IS_INTRESOURCE(text)) return LoadIcon(instance, text);
    if (!text || !*text) return 0;
    const char* digits = text[0] == '#' ? text + 1 : text;
    char* end = nullptr;
    long id = std::strtol(digits, &end, 10);
    // The whole string has to be a number from 1 to 65535. "#32" and "32" load id 32, while "12ab"
    // and "70000" are looked up as names.
    if (end != digits && !*end && id > 0 && id <= 0xFFFF)
        return LoadIcon(instance, MAKEINTRESOURCE(static_cast<WORD>(id)));
    return LoadIcon(instance, text);
}

void setIcon(HWND window, StaticState& s, HICON icon) {
    s.icon = icon;
    // The window takes the system icon size, whatever size it was created with, and keeps its
    // position and stacking order.
    int size = GetSystemMetrics(SM_CXICON);
    SetWindowPos(window, 0, 0, 0, size, GetSystemMetrics(SM_CYICON),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window, nullptr, TRUE);
}

COLORREF shapeColor(DWORD kind) {
    switch (kind) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME:
        return GetSysColor(COLOR_WINDOWFRAME);
    case SS_GRAYRECT:
    case SS_GRAYFRAME:
        return GetSysColor(COLOR_BACKGROUND);
    // The white rectangle and the white frame both end up here.
    default:
        return GetSysColor(COLOR_WINDOW);
    }
}

UINT textFormat(DWORD style) {
    UINT format = style & SS_NOPREFIX ? DT_NOPREFIX : 0;
    switch (style & 0x0F) {
    case SS_CENTER:
        return format | DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS;
    case SS_RIGHT:
        return format | DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS;
    case SS_SIMPLE:
        return format | DT_LEFT | DT_SINGLELINE;
    case SS_LEFTNOWORDWRAP:
        // Without DT_WORDBREAK long lines are cut at the edge, but line breaks in the text still
        // start new lines, unlike the single-line case above.
        return format | DT_LEFT | DT_EXPANDTABS;
    default:
        return format | DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
    }
}

void paint(HWND window, StaticState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    DWORD style = controlStyle(window);
    DWORD kind = style & 0x0F;
    switch (kind) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
        fillSolid(dc, client, shapeColor(kind));
        break;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
        // Only the outline is drawn. The inside keeps what was there, as WM_ERASEBKGND paints
        // nothing either.
        frameSolid(dc, client, shapeColor(kind));
        break;
    case SS_ICON: {
        HBRUSH background = controlColors(window, dc, CTLCOLOR_STATIC);
        FillRect(dc, &client, background);
        if (s.icon) DrawIcon(dc, 0, 0, s.icon);
        break;
    }
    case SS_USERITEM:
        // Nothing is drawn, but BeginPaint and EndPaint still validate the window, so WM_PAINT
        // does not keep coming back.
        break;
    default: {
        HBRUSH background = controlColors(window, dc, CTLCOLOR_STATIC);
        // The whole client area is filled first, so a shorter text leaves no remains of a longer
        // one.
        FillRect(dc, &client, background);
        HGDIOBJ oldFont = SelectObject(dc, fontOrSystem(s.font));
        int length = GetWindowTextLength(window);
        // The extra character is for the terminating null, which the count given to GetWindowText
        // includes.
        std::string text(static_cast<size_t>(length) + 1, '\0');
        GetWindowText(window, text.data(), length + 1);
        drawControlText(dc, text.c_str(), client, textFormat(style), IsWindowEnabled(window));
        // The device context gets its former font back before EndPaint releases it.
        SelectObject(dc, oldFont);
        break;
    }
    }
    EndPaint(window, &ps);
}

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The entry has to exist before the lookup below. Messages that arrive before it is made or
    // after it is gone get default handling.
    if (message == WM_NCCREATE) statics().create(window);
    StaticState* s = statics().find(window);
    if (!s) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY:
        // After this s points to a removed entry, so it must not be used again.
        statics().destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_CREATE:
        if (kindOf(window) == SS_ICON) {
            auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
            // If nothing loads, the window keeps its created size and has no icon.
            if (HICON icon = loadNamedIcon(window, create ? create->lpszName : nullptr))
                setIcon(window, *s, icon);
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        // Hit testing goes on to the window underneath, so clicks on a label reach what lies
        // behind it.
        return HTTRANSPARENT;
    case WM_SETFONT:
        // Only the handle is stored and nothing here deletes the font, so it has to outlive its
        // use by this window.
        s->font = wParam;
        if (lParam) InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return s->font;
    case WM_SETTEXT: {
        // The default procedure stores the new text first, and paint reads it back from the
        // window. For an icon whose new name does not load, the old icon stays.
        LRESULT result = DefWindowProc(window, message, wParam, lParam);
        if (kindOf(window) == SS_ICON) {
            if (HICON icon = loadNamedIcon(window, reinterpret_cast<LPCSTR>(lParam)))
                setIcon(window, *s, icon);
        }
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    case WM_ENABLE:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased, leaving the filling to paint and avoiding a flash
        // between the two.
        return 1;
    case WM_PAINT:
        paint(window, *s);
        return 0;
    case STM_SETICON: {
        HICON previous = s->icon;
        // Other kinds ignore the new icon and return 0, as theirs is never set. On an icon static,
        // 0 clears the picture.
        if (kindOf(window) == SS_ICON) setIcon(window, *s, wParam);
        return previous;
    }
    case STM_GETICON:
        return s->icon;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

void registerStaticClass() {
    registerControlClass("static", staticProc, 0, IDC_ARROW);
}

} // namespace platform::controls
