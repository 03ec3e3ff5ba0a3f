// The "combobox" class: a field with a button that drops down a list. CBS_DROPDOWN puts an edit control in
// the field; CBS_DROPDOWNLIST shows the chosen item there. The list is a list box in a pop-up window below
// the field; it opens with a click on the button (anywhere for a drop-down list), F4 or Alt+Down, and
// closes when an item is taken, on Enter or Escape, or on a press outside it. The arrow keys change the
// choice without opening it. CBS_SIMPLE has an edit and a list that is always shown below it, as a child
// window, and no button. The parent hears CBN_SELCHANGE, CBN_DBLCLK (simple ones), CBN_EDITCHANGE,
// CBN_EDITUPDATE, CBN_SETFOCUS, CBN_KILLFOCUS, CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELENDOK and
// CBN_SELENDCANCEL; the CB_ messages reach the list and the edit.
//
// Sections: state; the field's text; dropping down and closing; painting; keys; the edit part; messages.
#include <algorithm>

#include "platform/controls/controls_private.h"

namespace platform::controls {

namespace {

// ---- State ----

constexpr WORD kEditId = 1001;
constexpr WORD kListId = 1000;

struct ComboState {
    HWND edit = 0; // none for a drop-down list
    HWND list = 0;
    WNDPROC editProcedure = nullptr; // the edit's own procedure, under the combo box's subclass
    int fieldHeight = 0;
    int droppedHeight = 0; // the height the program asked for: field and list together
    bool dropped = false;
    bool focused = false;
    bool extendedUI = false;
    bool settingText = false; // the combo box itself is changing the edit's text
    bool resizing = false;
    int selectionAtDrop = -1;
    HFONT font = 0;
};

StateTable<ComboState>& combos() {
    static StateTable<ComboState> table;
    return table;
}

bool isDropList(HWND window) {
    return (controlStyle(window) & 0x03) == CBS_DROPDOWNLIST;
}

// A simple combo box shows its list all the time, below the field, and has no button.
bool isSimple(HWND window) {
    return (controlStyle(window) & 0x03) == CBS_SIMPLE;
}

int buttonWidth() {
    return GetSystemMetrics(SM_CXVSCROLL);
}

RECT fieldRect(HWND window, int fieldHeight) {
    RECT r;
    GetClientRect(window, &r);
    if (isSimple(window))
        r.bottom = static_cast<int16_t>(std::min<int>(r.bottom, fieldHeight));
    else
        r.right = static_cast<int16_t>(std::max<int>(r.left, r.right - buttonWidth()));
    return r;
}

RECT buttonRect(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    if (isSimple(window)) return RECT{};
    r.left = static_cast<int16_t>(std::max<int>(r.left, r.right - buttonWidth()));
    return r;
}

int currentIndex(const ComboState& s) {
    return static_cast<int16_t>(SendMessage(s.list, LB_GETCURSEL, 0, 0));
}

std::string itemText(const ComboState& s, int index) {
    auto length = static_cast<int16_t>(SendMessage(s.list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
    if (length < 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessage(s.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

// ---- The field's text ----

std::string fieldText(const ComboState& s) {
    if (!s.edit) return itemText(s, currentIndex(s));
    int length = GetWindowTextLength(s.edit);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowText(s.edit, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// The combo box's own window text follows the field, so that whoever reads it sees what the user sees.
void mirrorText(HWND window, const ComboState& s) {
    std::string text = fieldText(s);
    DefWindowProc(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Shows the current item in the field: in the edit, selected, or drawn by the combo box itself.
void showCurrent(HWND window, ComboState& s) {
    if (s.edit) {
        int index = currentIndex(s);
        std::string text = index >= 0 ? itemText(s, index) : std::string();
        s.settingText = true;
        SetWindowText(s.edit, text.c_str());
        s.settingText = false;
        SendMessage(s.edit, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
    }
    mirrorText(window, s);
    InvalidateRect(window, nullptr, FALSE);
}

// ---- Dropping down and closing ----

void drop(HWND window, ComboState& s) {
    if (s.dropped || !IsWindowEnabled(window) || isSimple(window)) return;
    notifyParent(window, CBN_DROPDOWN);
    ComboState* live = combos().find(window);
    if (!live || live->dropped) return;
    RECT r;
    GetWindowRect(window, &r);
    int itemHeight = static_cast<int>(SendMessage(live->list, LB_GETITEMHEIGHT, 0, 0));
    int items = static_cast<int>(SendMessage(live->list, LB_GETCOUNT, 0, 0));
    int room = std::max(live->droppedHeight - live->fieldHeight, itemHeight + 2);
    int height = std::clamp(items * itemHeight + 2, itemHeight + 2, room);
    int y = r.bottom;
    if (y + height > GetSystemMetrics(SM_CYSCREEN) && r.top - height >= 0) y = r.top - height;
    live->selectionAtDrop = currentIndex(*live);
    live->dropped = true;
    SetWindowPos(live->list, HWND_TOP, r.left, y, r.right - r.left, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    if (live->selectionAtDrop >= 0)
        SendMessage(live->list, LB_SETTOPINDEX, static_cast<WPARAM>(live->selectionAtDrop), 0);
    SetCapture(live->list);
    InvalidateRect(window, nullptr, FALSE);
}

// Closes the list: taking what it shows (accept) or going back to the item chosen before it opened.
void closeUp(HWND window, ComboState& s, bool accept) {
    if (!s.dropped) return;
    s.dropped = false;
    if (GetCapture() == s.list) ReleaseCapture();
    ShowWindow(s.list, SW_HIDE);
    InvalidateRect(window, nullptr, FALSE);
    if (!accept && currentIndex(s) != s.selectionAtDrop) {
        SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(s.selectionAtDrop), 0);
        showCurrent(window, s);
        notifyParent(window, CBN_SELCHANGE);
    }
    if (!combos().find(window)) return;
    notifyParent(window, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (combos().find(window)) notifyParent(window, CBN_CLOSEUP);
}

void toggle(HWND window, ComboState& s) {
    if (s.dropped)
        closeUp(window, s, true);
    else
        drop(window, s);
}

// ---- Painting ----

void paint(HWND window, ComboState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    HGDIOBJ oldFont = SelectObject(dc, fontOrSystem(s.font));
    RECT field = fieldRect(window, s.fieldHeight);
    HBRUSH background = controlColors(window, dc, CTLCOLOR_EDIT);
    FillRect(dc, &field, background);
    frameSolid(dc, field, GetSysColor(COLOR_WINDOWFRAME));
    if (!s.edit) {
        RECT text = field;
        InflateRect(&text, -2, -2);
        bool enabled = IsWindowEnabled(window);
        if (s.focused && !s.dropped) {
            fillSolid(dc, text, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        std::string shown = itemText(s, currentIndex(s));
        RECT inner = text;
        inner.left = static_cast<int16_t>(inner.left + 1);
        drawControlText(dc, shown.c_str(), inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                        enabled);
        if (s.focused && !s.dropped) DrawFocusRect(dc, &text);
    }
    RECT button = buttonRect(window);
    if (!IsRectEmpty(&button)) {
        drawPushButtonFrame(dc, button, s.dropped, false);
        RECT arrow = button;
        InflateRect(&arrow, 0, -2);
        OffsetRect(&arrow, s.dropped ? 1 : 0, s.dropped ? -1 : -2);
        drawArrow(dc, arrow, ArrowDirection::Down, IsWindowEnabled(window), true);
    }
    SelectObject(dc, oldFont);
    EndPaint(window, &ps);
}

// ---- Keys ----

// Keys that the combo box takes from its field, whether the drop-down list or the edit has the focus.
// Returns false for the keys it leaves to the field.
bool handleKey(HWND window, ComboState& s, UINT message, WPARAM key) {
    bool alt = message == WM_SYSKEYDOWN;
    if ((alt && (key == VK_DOWN || key == VK_UP)) || (!alt && key == VK_F4)) {
        toggle(window, s);
        return true;
    }
    if (alt) return false;
    switch (key) {
    case VK_RETURN:
    case VK_TAB:
        if (!s.dropped) return false;
        closeUp(window, s, true);
        return key == VK_RETURN;
    case VK_ESCAPE:
        if (!s.dropped) return false;
        closeUp(window, s, false);
        return true;
    case VK_DOWN:
        if (s.extendedUI && !s.dropped) {
            drop(window, s);
            return true;
        }
        [[fallthrough]];
    case VK_UP:
    case VK_PRIOR:
    case VK_NEXT:
        SendMessage(s.list, WM_KEYDOWN, key, 0);
        return true;
    case VK_HOME:
    case VK_END:
        // In the edit these move the caret.
        if (s.edit) return false;
        SendMessage(s.list, WM_KEYDOWN, key, 0);
        return true;
    default:
        return false;
    }
}

// ---- The edit part ----

HWND comboOfEdit(HWND edit) {
    return GetParent(edit);
}

LRESULT comboEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = comboOfEdit(edit);
    ComboState* s = combos().find(window);
    if (!s || !s->editProcedure) return DefWindowProc(edit, message, wParam, lParam);
    WNDPROC own = s->editProcedure;
    switch (message) {
    case WM_GETDLGCODE:
        return CallWindowProc(own, edit, message, wParam, lParam) | (s->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (handleKey(window, *s, message, wParam)) return 0;
        break;
    case WM_CHAR:
        // Enter, Escape and Tab that closed the list go no further.
        if (wParam == '\r' || wParam == 0x1B || wParam == '\t') return 0;
        break;
    case WM_SETFOCUS:
        if (wParam != window) notifyParent(window, CBN_SETFOCUS);
        break;
    case WM_KILLFOCUS:
        if (wParam != window && wParam != s->list) {
            closeUp(window, *s, true);
            if (combos().find(window)) notifyParent(window, CBN_KILLFOCUS);
        }
        break;
    default:
        break;
    }
    return CallWindowProc(own, edit, message, wParam, lParam);
}

// ---- Messages ----

int fieldHeightFor(HWND window, HFONT font) {
    return controlFontHeight(window, font) + 6;
}

void layout(HWND window, ComboState& s) {
    RECT field = fieldRect(window, s.fieldHeight);
    if (s.edit) MoveWindow(s.edit, 1, 1, std::max(0, field.right - 2), std::max(0, field.bottom - 2), TRUE);
    if (isSimple(window)) {
        RECT client;
        GetClientRect(window, &client);
        MoveWindow(s.list, 0, field.bottom - 1, client.right, std::max(0, client.bottom - field.bottom + 1),
                   TRUE);
    }
}

// The window keeps the height of its field; a taller size asked of it becomes the height of the list. A
// simple combo box keeps the whole size for field and list.
void keepFieldHeight(HWND window, ComboState& s, int width, int height) {
    if (s.resizing) return;
    if (isSimple(window)) return layout(window, s);
    if (height != s.fieldHeight) {
        if (height > s.fieldHeight) s.droppedHeight = height;
        s.resizing = true;
        SetWindowPos(window, 0, 0, 0, width, s.fieldHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        s.resizing = false;
    }
    layout(window, s);
}

void create(HWND window, ComboState& s, const CREATESTRUCT& cs) {
    DWORD style = controlStyle(window);
    s.fieldHeight = fieldHeightFor(window, 0);
    s.droppedHeight = std::max<int>(cs.cy, s.fieldHeight);
    bool simple = isSimple(window);
    DWORD listStyle = (simple ? WS_CHILD | WS_VISIBLE : WS_POPUP) | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                      ((style & CBS_SORT) ? LBS_SORT : 0);
    s.list = CreateWindowEx(0, "listbox", "", listStyle, 0, 0, std::max<int>(cs.cx, 1), 1, window,
                            static_cast<HMENU>(kListId), cs.hInstance, nullptr);
    attachListToCombo(s.list, window, !simple);
    if (!isDropList(window)) {
        s.edit = CreateWindowEx(0, "edit", cs.lpszName, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 1, 1, 1, 1,
                                window, static_cast<HMENU>(kEditId), cs.hInstance, nullptr);
        s.editProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLong(s.edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&comboEditProc)));
    }
    keepFieldHeight(window, s, cs.cx, cs.cy);
}

void setFont(HWND window, ComboState& s, HFONT font, bool redraw) {
    s.font = font;
    if (s.edit) SendMessage(s.edit, WM_SETFONT, font, redraw);
    SendMessage(s.list, WM_SETFONT, font, FALSE);
    s.fieldHeight = fieldHeightFor(window, font);
    RECT r;
    GetClientRect(window, &r);
    keepFieldHeight(window, s, r.right, r.bottom);
    if (redraw) InvalidateRect(window, nullptr, FALSE);
}

// A command from the list or the edit part becomes the combo box's notification to its parent.
void partCommand(HWND window, ComboState& s, WPARAM id, LPARAM lParam) {
    UINT code = HIWORD(lParam);
    if (id == kListId && code == LBN_SELCHANGE) {
        showCurrent(window, s);
        notifyParent(window, CBN_SELCHANGE);
    } else if (id == kListId && code == LBN_DBLCLK && isSimple(window)) {
        notifyParent(window, CBN_DBLCLK);
    } else if (id == kEditId && (code == EN_CHANGE || code == EN_UPDATE)) {
        mirrorText(window, s);
        if (!s.settingText) notifyParent(window, code == EN_CHANGE ? CBN_EDITCHANGE : CBN_EDITUPDATE);
    }
}

LRESULT setText(HWND window, ComboState& s, LPCSTR text) {
    if (s.edit) {
        s.settingText = true;
        SetWindowText(s.edit, text);
        s.settingText = false;
        mirrorText(window, s);
        return TRUE;
    }
    // A drop-down list can only show one of its items.
    auto found = static_cast<int16_t>(
        SendMessage(s.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
    if (found < 0) return CB_ERR;
    SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    showCurrent(window, s);
    return TRUE;
}

LRESULT getText(const ComboState& s, WPARAM size, LPARAM lParam) {
    auto* buffer = reinterpret_cast<LPSTR>(lParam);
    if (!buffer || size == 0) return 0;
    std::string text = fieldText(s);
    size_t length = std::min<size_t>(text.size(), size - 1u);
    text.copy(buffer, length);
    buffer[length] = '\0';
    return static_cast<LRESULT>(length);
}

// The list messages of the combo box, passed to its list; those that change the choice show it.
LRESULT listMessage(HWND window, ComboState& s, UINT listMessage, WPARAM wParam, LPARAM lParam, bool shows) {
    LRESULT result = SendMessage(s.list, listMessage, wParam, lParam);
    if (shows && combos().find(window)) showCurrent(window, s);
    return result;
}

LRESULT comboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        combos().create(window);
        // The combo box draws its own frame, and its scroll bar belongs to the list.
        DWORD style = controlStyle(window);
        SetWindowLong(window, GWL_STYLE,
                      static_cast<LONG_PTR>(style & ~(WS_BORDER | WS_VSCROLL | WS_HSCROLL)));
    }
    ComboState* s = combos().find(window);
    if (!s) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        create(window, *s, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return s->list ? 0 : -1;
    case WM_DESTROY:
        if (s->list) DestroyWindow(s->list);
        s->list = 0;
        return 0;
    case WM_NCDESTROY:
        combos().destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_SIZE:
        keepFieldHeight(window, *s, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFONT:
        setFont(window, *s, wParam, lParam != 0);
        return 0;
    case WM_GETFONT:
        return s->font;
    case WM_SETTEXT:
        return setText(window, *s, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
        return getText(*s, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(fieldText(*s).size());
    case WM_CTLCOLOR: {
        // The edit and list parts ask the combo box, which asks its own parent.
        HWND parent = GetParent(window);
        LRESULT brush = parent ? SendMessage(parent, WM_CTLCOLOR, wParam, lParam) : 0;
        return brush ? brush : DefWindowProc(window, message, wParam, lParam);
    }
    case WM_COMMAND:
        partCommand(window, *s, wParam, lParam);
        return 0;
    case WM_ENABLE:
        if (s->edit) EnableWindow(s->edit, wParam);
        if (!wParam) closeUp(window, *s, false);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint(window, *s);
        return 0;
    case WM_SETFOCUS:
        if (s->edit) {
            // The focus passes on to the edit, which then sees the combo box as where it came from.
            if (wParam != s->edit) notifyParent(window, CBN_SETFOCUS);
            if ((s = combos().find(window))) SetFocus(s->edit);
            return 0;
        }
        s->focused = true;
        InvalidateRect(window, nullptr, FALSE);
        notifyParent(window, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (s->edit || wParam == s->list) return 0;
        s->focused = false;
        closeUp(window, *s, true);
        InvalidateRect(window, nullptr, FALSE);
        if (combos().find(window)) notifyParent(window, CBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(window);
        if (!(s = combos().find(window))) return 0;
        RECT button = buttonRect(window);
        if (!s->edit || PtInRect(&button, MAKEPOINT(lParam))) toggle(window, *s);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (!handleKey(window, *s, message, wParam) && message == WM_SYSKEYDOWN)
            return DefWindowProc(window, message, wParam, lParam);
        return 0;
    case WM_CHAR:
        if (!s->edit) SendMessage(s->list, WM_CHAR, wParam, lParam);
        return 0;
    case CB_ADDSTRING:
        return listMessage(window, *s, LB_ADDSTRING, wParam, lParam, false);
    case CB_INSERTSTRING:
        return listMessage(window, *s, LB_INSERTSTRING, wParam, lParam, false);
    case CB_DELETESTRING:
        return listMessage(window, *s, LB_DELETESTRING, wParam, lParam, !s->edit);
    case CB_GETCOUNT:
        return SendMessage(s->list, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL:
        return currentIndex(*s);
    case CB_SETCURSEL:
        return listMessage(window, *s, LB_SETCURSEL, wParam, lParam, true);
    case CB_GETLBTEXT:
        return SendMessage(s->list, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return SendMessage(s->list, LB_GETTEXTLEN, wParam, lParam);
    case CB_RESETCONTENT:
        return listMessage(window, *s, LB_RESETCONTENT, 0, 0, true);
    case CB_FINDSTRING:
        return SendMessage(s->list, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return SendMessage(s->list, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_SELECTSTRING:
        return listMessage(window, *s, LB_SELECTSTRING, wParam, lParam, true);
    case CB_GETITEMDATA:
        return SendMessage(s->list, LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA:
        return SendMessage(s->list, LB_SETITEMDATA, wParam, lParam);
    case CB_GETEDITSEL:
        return s->edit ? SendMessage(s->edit, EM_GETSEL, 0, 0) : CB_ERR;
    case CB_SETEDITSEL:
        return s->edit ? SendMessage(s->edit, EM_SETSEL, 0, lParam) : CB_ERR;
    case CB_LIMITTEXT:
        if (!s->edit) return CB_ERR;
        SendMessage(s->edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_SHOWDROPDOWN:
        if (wParam)
            drop(window, *s);
        else
            closeUp(window, *s, true);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return s->dropped;
    case CB_GETDROPPEDCONTROLRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r) return CB_ERR;
        GetWindowRect(window, r);
        r->bottom = static_cast<int16_t>(r->top + std::max(s->droppedHeight, s->fieldHeight));
        return CB_OKAY;
    }
    case CB_GETITEMHEIGHT:
        return static_cast<int16_t>(wParam) == -1 ? s->fieldHeight
                                                  : SendMessage(s->list, LB_GETITEMHEIGHT, 0, 0);
    case CB_SETITEMHEIGHT:
        if (static_cast<int16_t>(wParam) == -1) {
            if (LOWORD(lParam) == 0) return CB_ERR;
            s->fieldHeight = LOWORD(lParam);
            RECT r;
            GetClientRect(window, &r);
            keepFieldHeight(window, *s, r.right, r.bottom);
            return CB_OKAY;
        }
        return SendMessage(s->list, LB_SETITEMHEIGHT, 0, lParam);
    case CB_SETEXTENDEDUI:
        s->extendedUI = wParam != 0;
        return CB_OKAY;
    case CB_GETEXTENDEDUI:
        return s->extendedUI;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

void comboListDone(HWND combo, bool accept) {
    if (ComboState* s = combos().find(combo)) closeUp(combo, *s, accept);
}

void registerComboBoxClass() {
    registerControlClass("combobox", comboProc, CS_DBLCLKS, IDC_ARROW);
}

} // namespace platform::controls
