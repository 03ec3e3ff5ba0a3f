// The "button" class: push and default push buttons, check boxes (plain, automatic, three-state), radio
// buttons (plain and automatic) and group boxes. A button is pressed with the left mouse button (released
// over it) or the space bar; it then changes its check state when it is automatic and tells its parent
// BN_CLICKED.
#include <algorithm>

#include "platform/controls/controls_private.h"

namespace platform::controls {

namespace {

// This bit and the next are what BM_GETSTATE adds to the check state, which runs from 0 to 2 and
// stays below them: a checked button with the focus answers 1 | 8 = 9.
constexpr WORD kPushedState = 0x0004;
constexpr WORD kFocusState = 0x0008;
constexpr int kMarkSize = 13;
constexpr int kMarkGap = 4;

// One record per window, created at WM_NCCREATE and dropped at WM_NCDESTROY. It holds what the
// style bits cannot tell.
struct ButtonState {
    // 0 is unchecked, 1 checked and 2 the third state, which BM_SETCHECK stores only for the
    // three-state kinds.
    WORD check = 0;
    // Change it through setPushed, so that the picture on the screen follows.
    bool pushed = false;
    bool focused = false;
    bool tracking = false; // the mouse is captured after a press on the button
    // Set by the press of the space bar and cleared by its release or by losing the focus, so a
    // release counts as a click only after a press seen here.
    bool spaceDown = false;
    HFONT font = 0;
};

StateTable<ButtonState>& buttons() {
    static StateTable<ButtonState> table;
    return table;
}

// The kinds are consecutive numbers in the low four bits, not flags, so they are compared with ==
// once flags such as BS_LEFTTEXT are masked off.
DWORD kindOf(DWORD style) {
    return style & 0x0F;
}
bool isPush(DWORD kind) {
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}
bool isCheckBox(DWORD kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}
bool isRadio(DWORD kind) {
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}
bool hasCheck(DWORD kind) {
    return isCheckBox(kind) || isRadio(kind);
}

void redraw(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
}

// The other radio buttons of the group: the siblings up to the next WS_GROUP on either side.
void uncheckGroupSiblings(HWND button) {
    HWND parent = GetParent(button);
    if (!parent) return;
    HWND first = button;
    // Walks back to the window that opens the group, which may be the button itself, or to the
    // first sibling when none has WS_GROUP.
    while (!(controlStyle(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) break;
        first = previous;
    }
    for (HWND w = first; w; w = GetWindow(w, GW_HWNDNEXT)) {
        // The opening window carries WS_GROUP too, so only a later one ends the group. With A
        // (WS_GROUP), B, C and D (WS_GROUP), a click on C starts at A, clears A and B, passes over
        // C and stops at D.
        if (w != first && (controlStyle(w) & WS_GROUP)) break;
        if (w == button) continue;
        // Asking the window what it is keeps edits and push buttons in the same group out of this;
        // dialogCode gives this answer for plain and automatic radio buttons alike.
        if (SendMessage(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessage(w, BM_SETCHECK, 0, 0);
    }
}

// The mouse and the space bar both end here. Plain check boxes and radio buttons keep their check
// state, and it is left to the parent to change it.
void click(HWND window) {
    ButtonState* s = buttons().find(window);
    if (!s) return;
    switch (kindOf(controlStyle(window))) {
    case BS_AUTOCHECKBOX:
        SendMessage(window, BM_SETCHECK, s->check ? 0 : 1, 0);
        break;
    case BS_AUTO3STATE:
        // Steps through 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0.
        SendMessage(window, BM_SETCHECK, (s->check + 1) % 3, 0);
        break;
    case BS_AUTORADIOBUTTON:
        // Sets rather than toggles: clicking a radio button that is already checked leaves it
        // checked.
        SendMessage(window, BM_SETCHECK, 1, 0);
        uncheckGroupSiblings(window);
        break;
    default:
        break;
    }
    // Comes after the check state has changed, so a parent that answers by sending BM_GETCHECK
    // reads the new value.
    notifyParent(window, BN_CLICKED);
}

void setPushed(HWND window, ButtonState& s, bool pushed) {
    // Mouse moves during a press call this again and again; only a real change costs a repaint.
    if (s.pushed == pushed) return;
    s.pushed = pushed;
    redraw(window);
}

// ---- Drawing ----

void drawFocus(HDC dc, HWND window, const RECT& textArea, UINT format) {
    char text[256];
    GetWindowText(window, text, sizeof text);
    RECT measured = textArea;
    // DT_CALCRECT draws nothing and only shrinks the rectangle to the size of the text.
    DrawText(dc, text, -1, &measured, format | DT_CALCRECT);
    int w = measured.right - measured.left;
    int h = measured.bottom - measured.top;
    RECT focus;
    // Places the rectangle where DrawText will put the caption: in an area from 4 to 104, a
    // centred text 40 wide starts at 4 + (100 - 40) / 2 = 34, and the focus rectangle runs from 33
    // to 75.
    int left = format & DT_CENTER ? textArea.left + (textArea.right - textArea.left - w) / 2 : textArea.left;
    int top = textArea.top + (textArea.bottom - textArea.top - h) / 2;
    SetRect(&focus, left - 1, top, left + w + 1, top + h);
    // A caption longer than its area would otherwise push the rectangle over the button's frame or
    // its mark.
    IntersectRect(&focus, &focus, &textArea);
    if (text[0]) DrawFocusRect(dc, &focus);
}

void paintPush(HDC dc, HWND window, const ButtonState& s, const RECT& client, bool isDefault, bool enabled) {
    HBRUSH background = controlColors(window, dc, CTLCOLOR_BTN);
    FillRect(dc, &client, background);
    drawPushButtonFrame(dc, client, s.pushed, isDefault);
    char text[256];
    GetWindowText(window, text, sizeof text);
    RECT area = client;
    InflateRect(&area, -4, -2);
    // Both the focus rectangle and the caption use this area, so they move together when the
    // button goes down.
    if (s.pushed) OffsetRect(&area, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // The focus rectangle goes first, so that the caption over it stays whole.
    if (s.focused) drawFocus(dc, window, area, format);
    drawControlText(dc, text, area, format, enabled);
}

// The 13 x 13 box: a black frame around the window colour, an X when checked, grey inside for the third
// state; a pressed box has a double frame.
void drawCheckMark(HDC dc, const RECT& box, WORD check, bool pushed) {
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    fillSolid(dc, box, GetSysColor(COLOR_WINDOW));
    frameSolid(dc, box, frame);
    if (pushed) {
        RECT inner = box;
        InflateRect(&inner, -1, -1);
        frameSolid(dc, inner, frame);
    }
    if (check == 2) {
        RECT inner = box;
        // The inset of 2 leaves the outer frame and the second one of a pressed box untouched.
        InflateRect(&inner, -2, -2);
        fillSolid(dc, inner, GetSysColor(COLOR_BTNFACE));
    }
    if (check == 1) {
        // For the 13-pixel box n is 9: the two strokes run over columns 2 to 10 in opposite
        // directions and cross at column 6. The right edge lies outside the box, hence the 3
        // below.
        int n = box.right - box.left - 4;
        for (int i = 0; i < n; ++i) {
            SetPixel(dc, box.left + 2 + i, box.top + 2 + i, frame);
            SetPixel(dc, box.right - 3 - i, box.top + 2 + i, frame);
        }
    }
}

// The round mark, drawn from a pixel picture: '#' the black ring, '.' the window colour inside, 'o' the
// dot of a checked button.
void drawRadioMark(HDC dc, int left, int top, WORD check, bool pushed) {
    static const char* const ring[] = {
        "    ####    ", "  ##....##  ", " #........# ", " #...oo...# ", "#...oooo...#", "#..oooooo..#",
        "#..oooooo..#", "#...oooo...#", " #...oo...# ", " #........# ", "  ##....##  ", "    ####    ",
    };
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    COLORREF inside = GetSysColor(COLOR_WINDOW);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            char c = ring[y][x];
            // The corners keep the background that paintCheck filled in.
            if (c == ' ') continue;
            // A pixel inside turns black when one of its four neighbours is on the ring; the
            // clamped indexes keep the lookup within the picture. In the row "#..oooooo..#" column
            // 1 turns black and column 2 does not.
            bool ringPixel = c == '#';
            // A pressed button thickens the ring inwards.
            bool thick = pushed && !ringPixel &&
                         (ring[y][std::max(0, x - 1)] == '#' || ring[y][std::min(11, x + 1)] == '#' ||
                          ring[std::max(0, y - 1)][x] == '#' || ring[std::min(11, y + 1)][x] == '#');
            bool dot = c == 'o' && check;
            SetPixel(dc, left + x, top + y, ringPixel || thick || dot ? frame : inside);
        }
    }
}

void paintCheck(HDC dc, HWND window, const ButtonState& s, const RECT& client, DWORD style, bool enabled) {
    HBRUSH background = controlColors(window, dc, CTLCOLOR_BTN);
    FillRect(dc, &client, background);
    bool leftText = (style & BS_LEFTTEXT) != 0;
    int markSize = isRadio(kindOf(style)) ? 12 : kMarkSize;
    // Centres the mark in the height: in a client area 20 high a radio mark starts 4 pixels down
    // and a check box 3.
    int top = client.top + (client.bottom - client.top - markSize) / 2;
    int left = leftText ? client.right - markSize : client.left;
    if (isRadio(kindOf(style))) {
        drawRadioMark(dc, left, top, s.check, s.pushed);
    } else {
        RECT box;
        SetRect(&box, left, top, left + markSize, top + markSize);
        drawCheckMark(dc, box, s.check, s.pushed);
    }
    char text[256];
    GetWindowText(window, text, sizeof text);
    // The caption gets what the mark leaves. In a client area 100 wide a check box caption starts
    // at 13 + 4 = 17; with BS_LEFTTEXT the mark starts at 87 and the caption area ends at 83.
    RECT area = client;
    if (leftText)
        area.right = static_cast<int16_t>(left - kMarkGap);
    else
        area.left = static_cast<int16_t>(left + markSize + kMarkGap);
    UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    if (s.focused) drawFocus(dc, window, area, format);
    drawControlText(dc, text, area, format, enabled);
}

// A group box draws only its frame and caption, so the controls inside it show through.
void paintGroup(HDC dc, HWND window, const RECT& client, bool enabled) {
    HBRUSH background = controlColors(window, dc, CTLCOLOR_BTN);
    char text[256];
    GetWindowText(window, text, sizeof text);
    int textHeight = fontHeight(dc);
    RECT frame = client;
    // The top edge runs through the middle of the caption line: with text 16 high it lies 8 pixels
    // down.
    frame.top = static_cast<int16_t>(client.top + textHeight / 2);
    frameSolid(dc, frame, GetSysColor(COLOR_WINDOWFRAME));
    if (!text[0]) return;
    RECT caption;
    SetRect(&caption, client.left + 8, client.top, client.right - 8, client.top + textHeight);
    RECT measured = caption;
    DrawText(dc, text, -1, &measured, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    // The gap in the frame is only as wide as the text plus 2 pixels on either side, and stops 8
    // pixels short of the right edge. A text 50 wide clears columns 6 up to 60.
    caption.right = std::min<int16_t>(caption.right, static_cast<int16_t>(measured.right + 2));
    caption.left = static_cast<int16_t>(caption.left - 2);
    // Must come after the frame, which it interrupts, and before the caption, which it would
    // cover.
    FillRect(dc, &caption, background);
    caption.left = static_cast<int16_t>(caption.left + 2);
    drawControlText(dc, text, caption, DT_LEFT | DT_SINGLELINE, enabled);
}

void paint(HWND window, ButtonState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    // Selected before any drawing, because the caption is measured with the font that is in the
    // device context.
    HGDIOBJ oldFont = SelectObject(dc, fontOrSystem(s.font));
    RECT client;
    GetClientRect(window, &client);
    DWORD style = controlStyle(window);
    bool enabled = IsWindowEnabled(window);
    DWORD kind = kindOf(style);
    if (isPush(kind))
        paintPush(dc, window, s, client, kind == BS_DEFPUSHBUTTON, enabled);
    else if (kind == BS_GROUPBOX)
        paintGroup(dc, window, client, enabled);
    else if (hasCheck(kind))
        paintCheck(dc, window, s, client, style, enabled);
    // The old font goes back before EndPaint gives up the device context.
    SelectObject(dc, oldFont);
    EndPaint(window, &ps);
}

// Tells the dialog code how to treat the button, and uncheckGroupSiblings which windows are radio
// buttons. A group box answers as static text does, since it takes no input.
LRESULT dialogCode(DWORD kind) {
    if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (kind == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (isRadio(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (kind == BS_GROUPBOX) return DLGC_STATIC;
    return DLGC_BUTTON;
}

// ---- Input ----

void pressWithMouse(HWND window, ButtonState& s) {
    if (kindOf(controlStyle(window)) == BS_GROUPBOX) return;
    SetFocus(window);
    s.tracking = true;
    // With the capture, moves and the release arrive here even when the mouse has left the button.
    SetCapture(window);
    setPushed(window, s, true);
}

void trackMouse(HWND window, ButtonState& s, LPARAM lParam) {
    if (!s.tracking) return;
    RECT client;
    GetClientRect(window, &client);
    // Sliding off the button lets it up and sliding back pushes it down again, so pushed tells at
    // the release whether the mouse is over it.
    setPushed(window, s, PtInRect(&client, MAKEPOINT(lParam)));
}

void releaseMouse(HWND window, ButtonState& s) {
    if (!s.tracking) return;
    s.tracking = false;
    // Read before setPushed clears it; a release outside the button finds false and makes no
    // click.
    bool wasPushed = s.pushed;
    setPushed(window, s, false);
    if (GetCapture() == window) ReleaseCapture();
    if (wasPushed) click(window);
}

LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) buttons().create(window);
    ButtonState* s = buttons().find(window);
    // Messages that arrive before WM_NCCREATE or after the state is gone get the default
    // treatment.
    if (!s) return DefWindowProc(window, message, wParam, lParam);
    // Read afresh for each message, because BM_SETSTYLE can change the kind during the window's
    // life.
    DWORD kind = kindOf(controlStyle(window));
    switch (message) {
    case WM_NCDESTROY:
        buttons().destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_GETDLGCODE:
        return dialogCode(kind);
    case WM_NCHITTEST:
        // Clicks on a group box go to the controls inside it.
        return kind == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(window, message, wParam, lParam);
    case WM_SETFONT:
        s->font = wParam;
        if (lParam) redraw(window);
        return 0;
    case WM_GETFONT:
        return s->font;
    case WM_SETTEXT: {
        // The default procedure stores the text, so it must run before the repaint that reads it
        // back.
        LRESULT result = DefWindowProc(window, message, wParam, lParam);
        redraw(window);
        return result;
    }
    case WM_ENABLE:
        redraw(window);
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased; the paint functions fill what they need themselves,
        // which avoids flicker.
        return 1;
    case WM_PAINT:
        paint(window, *s);
        return 0;
    case WM_SETFOCUS:
        s->focused = true;
        redraw(window);
        return 0;
    case WM_KILLFOCUS:
        s->focused = false;
        s->spaceDown = false;
        // Losing the focus ends a press by the space bar, but a mouse press goes on until its
        // release.
        if (!s->tracking) setPushed(window, *s, false);
        redraw(window);
        return 0;
    case WM_CANCELMODE:
        // With tracking cleared, the release that may still follow is ignored, so a cancelled
        // press makes no click.
        s->tracking = false;
        setPushed(window, *s, false);
        if (GetCapture() == window) ReleaseCapture();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        pressWithMouse(window, *s);
        return 0;
    case WM_MOUSEMOVE:
        trackMouse(window, *s, lParam);
        return 0;
    case WM_LBUTTONUP:
        releaseMouse(window, *s);
        return 0;
    case WM_KEYDOWN:
        // Bit 30 is set when the key was already down, so the repeats of a held space bar are
        // ignored.
        if (wParam == VK_SPACE && kind != BS_GROUPBOX && !(lParam & (1L << 30))) {
            s->spaceDown = true;
            setPushed(window, *s, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && s->spaceDown) {
            s->spaceDown = false;
            setPushed(window, *s, false);
            click(window);
        }
        return 0;
    case BM_GETCHECK:
        return hasCheck(kind) ? s->check : 0;
    case BM_SETCHECK: {
        if (!hasCheck(kind)) return 0;
        // A three-state button limits the value to 2, while the others take anything but zero as
        // checked: 5 becomes 2 for the former and 1 for the latter.
        WORD check = kind == BS_3STATE || kind == BS_AUTO3STATE ? std::min<WORD>(wParam, 2) : wParam ? 1 : 0;
        if (check != s->check) {
            s->check = check;
            redraw(window);
        }
        return 0;
    }
    case BM_GETSTATE:
        return s->check | (s->pushed ? kPushedState : 0) | (s->focused ? kFocusState : 0);
    // Changes only the look: no click follows and the parent is not told.
    case BM_SETSTATE:
        setPushed(window, *s, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        // Replaces only the low word, where the button styles are; the high word keeps window
        // styles such as WS_VISIBLE and WS_GROUP.
        DWORD style = (controlStyle(window) & 0xFFFF0000) | (wParam & 0xFFFF);
        SetWindowLong(window, GWL_STYLE, static_cast<LONG_PTR>(style));
        if (lParam) redraw(window);
        return 0;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

// Has to run before the first window of this class is created.
void registerButtonClass() {
    registerControlClass("button", buttonProc, 0, IDC_ARROW);
}

} // namespace platform::controls
