// The keyboard of dialogs: IsDialogMessage moves the focus with Tab and Shift+Tab between the WS_TABSTOP
// controls and with the arrow keys within a WS_GROUP group, presses the default button on Enter (the
// focused push button, else the DM_GETDEFID button, else command 1), sends command 2 on Escape, and takes
// Alt plus a mnemonic (or the plain letter where the focused control wants no characters). A control keeps
// the keys it asks for with WM_GETDLGCODE. Every other message of the dialog's windows is translated and
// dispatched, so a message loop hands the dialog's messages to IsDialogMessage and nothing else.
#include <string>
#include <vector>

#include "platform/api/user.h"

namespace platform::user {

namespace {

LRESULT dialogCode(HWND control, const MSG* message) {
    return control ? SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(message)) : 0;
}

DWORD styleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

bool isPushButton(LRESULT code) {
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

bool canTakeFocus(HWND window) {
    return IsWindowVisible(window) && IsWindowEnabled(window);
}

// The dialog's control that holds the focus, or is the parent of the window that does; 0 when the focus is
// elsewhere.
HWND focusedControl(HWND dialog) {
    HWND focus = GetFocus();
    if (!focus || focus == dialog || !IsChild(dialog, focus)) return 0;
    while (GetParent(focus) != dialog)
        focus = GetParent(focus);
    return focus;
}

std::vector<HWND> controlsOf(HWND dialog) {
    std::vector<HWND> list;
    for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        list.push_back(w);
    return list;
}

// The button that Enter presses: the focused push button, else the dialog's default one, else command 1.
HWND enterButton(HWND dialog, HWND focused) {
    if (focused && isPushButton(dialogCode(focused, nullptr))) return focused;
    LRESULT answer = SendMessage(dialog, DM_GETDEFID, 0, 0);
    return GetDlgItem(dialog, HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : IDOK);
}

// The push button that Enter presses shows the thick frame.
void followDefaultButton(HWND dialog, HWND focused) {
    HWND wanted = enterButton(dialog, focused);
    for (HWND control : controlsOf(dialog)) {
        LRESULT code = dialogCode(control, nullptr);
        if (!isPushButton(code)) continue;
        bool isDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
        if (isDefault != (control == wanted))
            SendMessage(control, BM_SETSTYLE, control == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

// Moves the focus to a control as the keyboard does: an edit field gets its whole text selected.
void focusControl(HWND dialog, HWND control) {
    if (!control) return;
    SetFocus(control);
    HWND focus = GetFocus();
    if (dialogCode(focus, nullptr) & DLGC_HASSETSEL) SendMessage(focus, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
    if (IsWindow(dialog)) followDefaultButton(dialog, focusedControl(dialog));
}

// A button pressed from the keyboard: the space bar's press and release, which every button understands.
void pressWithSpace(HWND button) {
    SendMessage(button, WM_KEYDOWN, VK_SPACE, 0);
    if (IsWindow(button)) SendMessage(button, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000000u));
}

void sendCommand(HWND dialog, int id, HWND control) {
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(control, BN_CLICKED));
}

void pressDefault(HWND dialog) {
    HWND focused = focusedControl(dialog);
    int id = IDOK;
    if (focused && isPushButton(dialogCode(focused, nullptr))) {
        id = GetDlgCtrlID(focused);
    } else {
        LRESULT answer = SendMessage(dialog, DM_GETDEFID, 0, 0);
        if (HIWORD(answer) == DC_HASDEFID) id = LOWORD(answer);
    }
    HWND button = enterButton(dialog, focused);
    if (button && !IsWindowEnabled(button)) return MessageBeep(0);
    sendCommand(dialog, id, button);
}

void cancel(HWND dialog) {
    HWND button = GetDlgItem(dialog, IDCANCEL);
    if (button && !IsWindowEnabled(button)) return MessageBeep(0);
    sendCommand(dialog, IDCANCEL, button);
}

// The character after the single '&' of the text ("&&" is a plain ampersand), or 0.
char mnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1];
        ++i;
    }
    return 0;
}

char upper(char c) {
    char text[2] = {c, '\0'};
    AnsiUpper(text);
    return text[0];
}

std::string textOf(HWND window) {
    int length = GetWindowTextLength(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowText(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// Alt plus a letter (or the letter alone): the next control after the focused one whose text marks that
// letter. A label (a static or a group box) hands the focus to the control after it; a push button is
// pressed; another button gets the focus and is pressed; any other control gets the focus.
bool takeMnemonic(HWND dialog, char c) {
    if (!c) return false;
    std::vector<HWND> controls = controlsOf(dialog);
    if (controls.empty()) return false;
    HWND focused = focusedControl(dialog);
    size_t start = 0;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == focused) start = i + 1;
    char wanted = upper(c);
    for (size_t k = 0; k < controls.size(); ++k) {
        HWND control = controls[(start + k) % controls.size()];
        if (!IsWindowVisible(control) || upper(mnemonicOf(textOf(control))) != wanted) continue;
        LRESULT code = dialogCode(control, nullptr);
        if (code & DLGC_STATIC) {
            HWND next = GetNextDlgTabItem(dialog, control, FALSE);
            if (next && next != control) focusControl(dialog, next);
            return true;
        }
        if (!IsWindowEnabled(control)) continue;
        if (isPushButton(code)) {
            sendCommand(dialog, GetDlgCtrlID(control), control);
        } else if (code & DLGC_BUTTON) {
            focusControl(dialog, control);
            if (IsWindow(control)) pressWithSpace(control);
        } else {
            focusControl(dialog, control);
        }
        return true;
    }
    return false;
}

bool keyDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

bool handleKeyDown(HWND dialog, const MSG& message) {
    HWND focused = focusedControl(dialog);
    LRESULT code = dialogCode(GetFocus(), &message);
    if (code & DLGC_WANTALLKEYS) return false;
    switch (message.wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB) return false;
        HWND next = GetNextDlgTabItem(dialog, focused, keyDown(VK_SHIFT));
        // Tabbing into a group of radio buttons lands on the checked one.
        if (next && (dialogCode(next, nullptr) & DLGC_RADIOBUTTON) && !SendMessage(next, BM_GETCHECK, 0, 0)) {
            for (HWND other = GetNextDlgGroupItem(dialog, next, FALSE); other && other != next;
                 other = GetNextDlgGroupItem(dialog, other, FALSE)) {
                if ((dialogCode(other, nullptr) & DLGC_RADIOBUTTON) &&
                    SendMessage(other, BM_GETCHECK, 0, 0)) {
                    next = other;
                    break;
                }
            }
        }
        focusControl(dialog, next);
        return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if ((code & DLGC_WANTARROWS) || !focused) return false;
        bool previous = message.wParam == VK_LEFT || message.wParam == VK_UP;
        HWND next = GetNextDlgGroupItem(dialog, focused, previous);
        if (!next || next == focused) return true;
        focusControl(dialog, next);
        // Moving onto a radio button chooses it.
        if (IsWindow(next) && (dialogCode(next, nullptr) & DLGC_RADIOBUTTON)) pressWithSpace(next);
        return true;
    }
    case VK_RETURN:
        // Ctrl+Enter is left to the control.
        if (keyDown(VK_CONTROL)) return false;
        pressDefault(dialog);
        return true;
    case VK_ESCAPE:
        cancel(dialog);
        return true;
    default:
        return false;
    }
}

bool handleChar(HWND dialog, const MSG& message) {
    if (dialogCode(GetFocus(), &message) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return false;
    return takeMnemonic(dialog, static_cast<char>(message.wParam));
}

// Whether a control may be visited by the keyboard.
bool reachable(HWND window, bool needsTabStop) {
    return canTakeFocus(window) && (!needsTabStop || (styleOf(window) & WS_TABSTOP));
}

} // namespace

} // namespace platform::user

using namespace platform::user;

BOOL IsDialogMessage(HWND dialog, LPMSG message) {
    if (!message || !IsWindow(dialog)) return FALSE;
    if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
    bool handled = false;
    switch (message->message) {
    case WM_KEYDOWN:
        handled = handleKeyDown(dialog, *message);
        break;
    case WM_CHAR:
        handled = handleChar(dialog, *message);
        break;
    case WM_SYSCHAR:
        handled = takeMnemonic(dialog, static_cast<char>(message->wParam));
        break;
    default:
        break;
    }
    if (!handled) {
        TranslateMessage(message);
        DispatchMessage(message);
    }
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls = controlsOf(dialog);
    if (controls.empty()) return 0;
    auto n = static_cast<int>(controls.size());
    int at = previous ? n : -1;
    for (int i = 0; i < n; ++i)
        if (controls[static_cast<size_t>(i)] == control) at = i;
    for (int k = 1; k <= n; ++k) {
        int i = ((at + (previous ? -k : k)) % n + n) % n;
        HWND candidate = controls[static_cast<size_t>(i)];
        if (reachable(candidate, true)) return candidate;
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls = controlsOf(dialog);
    auto n = static_cast<int>(controls.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (controls[static_cast<size_t>(i)] == control) at = i;
    if (at < 0) return 0;
    // The group runs from a control with WS_GROUP up to the next one with it.
    int first = at;
    while (first > 0 && !(styleOf(controls[static_cast<size_t>(first)]) & WS_GROUP))
        --first;
    int last = at;
    while (last + 1 < n && !(styleOf(controls[static_cast<size_t>(last + 1)]) & WS_GROUP))
        ++last;
    int size = last - first + 1;
    for (int k = 1; k < size; ++k) {
        int offset = ((at - first + (previous ? -k : k)) % size + size) % size;
        HWND candidate = controls[static_cast<size_t>(first + offset)];
        if (reachable(candidate, false)) return candidate;
    }
    return control;
}
