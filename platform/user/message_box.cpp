// Message boxes: a modal window of the layer's own, centred on the screen, with the icon of its style,
// the text broken into lines, and a row of push buttons; the owner is disabled while the box runs its
// own message loop, and the box returns the id of the button that answered it. Enter answers with the
// focused (default) button, Escape and the close command with Cancel (or OK when that is the only
// button), a button's underlined letter with that button. A test responder, when installed, answers
// instead and no window is shown.
//
// The buttons, the text and the icon are the standard "button" and "static" controls.
//
// Sections: the responder; the box's parts and layout; the window; the loop.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/controls/standard_classes.h"
#include "platform/user/menu_objects.h"
#include "platform/user/message_box_record.h"
#include "platform/user/message_box_responder.h"
#include "platform/user/message_queue.h"
#include "platform/user/rect.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"

namespace platform::user {

// ---- The responder ----

namespace {
MessageBoxResponder& responderSlot() {
    static MessageBoxResponder responder;
    return responder;
}
} // namespace

MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder) {
    MessageBoxResponder previous = std::move(responderSlot());
    responderSlot() = std::move(responder);
    return previous;
}

const MessageBoxResponder& messageBoxResponder() {
    return responderSlot();
}

namespace {

// ---- The box's parts and layout ----

constexpr const char* kBoxClass = "MessageBoxWindow";

struct Button {
    int id = 0;
    const char* text = "";
    RECT rect{};
    HWND control = 0;
};

struct Box {
    HWND window = 0;
    std::string text;
    HICON icon = 0;
    RECT iconRect{};
    RECT textRect{};
    std::vector<Button> buttons;
    size_t focused = 0;
    int answer = 0;
    bool done = false;
};

Box*& currentBox() {
    static Box* box = nullptr;
    return box;
}

std::vector<Button> buttonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default:
        return {{IDOK, "OK"}};
    }
}

LPCSTR iconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return IDI_HAND;
    case MB_ICONQUESTION:
        return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
        return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
        return IDI_ASTERISK;
    default:
        return nullptr;
    }
}

// What Escape and the close command answer: Cancel, or OK when it is the only button; 0 for none.
int escapeAnswer(const Box& box) {
    for (const Button& b : box.buttons)
        if (b.id == IDCANCEL) return IDCANCEL;
    return box.buttons.size() == 1 && box.buttons[0].id == IDOK ? IDOK : 0;
}

// What a text too tall for the room ends with once it is cut.
constexpr const char* kEllipsis = "...";

int textHeight(HDC ic, const std::string& text, int maxWidth) {
    RECT r = makeRect(0, 0, maxWidth, 0);
    DrawText(ic, text.c_str(), static_cast<int>(text.size()), &r,
             DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_CALCRECT);
    return height(r);
}

// The longest beginning of the text that, followed by the ellipsis, takes no more lines than maxHeight
// holds; the text itself when it fits whole.
std::string fittedText(HDC ic, const std::string& text, int maxWidth, int maxHeight) {
    if (textHeight(ic, text, maxWidth) <= maxHeight) return text;
    size_t low = 0, high = text.size();
    while (low < high) {
        size_t middle = low + (high - low + 1) / 2;
        if (textHeight(ic, text.substr(0, middle) + kEllipsis, maxWidth) <= maxHeight)
            low = middle;
        else
            high = middle - 1;
    }
    return text.substr(0, low) + kEllipsis;
}

// Lays the box out in client coordinates and gives the size of its client area. The box is as wide as
// its caption needs, and no larger than the screen less the frame (frameExtra, the window's size beyond
// its client area): a text too tall for the screen is cut and ends with an ellipsis.
SIZE layOut(Box& box, const char* caption, SIZE frameExtra) {
    LONG units = GetDialogBaseUnits();
    int unitX = LOWORD(units), unitY = HIWORD(units);
    int margin = unitX * 2;
    int buttonWidth = unitX * 10, buttonHeight = unitY * 14 / 8, gap = unitX * 2;
    int maxClientWidth = GetSystemMetrics(SM_CXSCREEN) - frameExtra.cx;
    int maxClientHeight = GetSystemMetrics(SM_CYSCREEN) - frameExtra.cy;
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    SelectObject(ic, GetStockObject(SYSTEM_FONT));
    for (const Button& b : box.buttons) {
        RECT r{0, 0, 0, 0};
        DrawText(ic, b.text, -1, &r, DT_SINGLELINE | DT_CALCRECT);
        buttonWidth = std::max(buttonWidth, width(r) + 2 * unitX);
    }
    // The caption's title is centred right of the system-menu box.
    int captionWidth = GetSystemMetrics(SM_CXSIZE) + 2 * margin +
                       LOWORD(GetTextExtent(ic, caption, static_cast<int>(std::strlen(caption))));
    int iconSize = box.icon ? GetSystemMetrics(SM_CXICON) : 0;
    int textLeft = margin + (box.icon ? iconSize + margin : 0);
    int maxTextWidth = std::min(GetSystemMetrics(SM_CXSCREEN) * 5 / 8, maxClientWidth - textLeft - margin);
    int maxTextHeight = maxClientHeight - 3 * margin - buttonHeight;
    box.text = fittedText(ic, box.text, std::max(maxTextWidth, 1), std::max<int>(maxTextHeight, unitY));
    RECT text = makeRect(0, 0, std::max(maxTextWidth, 1), 0);
    // Measured as the static control breaks it into lines.
    DrawText(ic, box.text.c_str(), static_cast<int>(box.text.size()), &text,
             DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_CALCRECT);
    DeleteDC(ic);
    int top = margin;
    int bodyHeight = std::max<int>(height(text), iconSize);
    box.iconRect = makeRect(margin, top, margin + iconSize, top + iconSize);
    int textTop = top + (bodyHeight - height(text)) / 2;
    box.textRect = makeRect(textLeft, textTop, textLeft + width(text), textTop + height(text));
    int rowWidth = static_cast<int>(box.buttons.size()) * (buttonWidth + gap) - gap;
    int clientWidth = std::max({textLeft + width(text) + margin, rowWidth + 2 * margin, captionWidth});
    clientWidth = std::max(std::min(clientWidth, maxClientWidth), rowWidth + 2 * margin);
    int buttonTop = top + bodyHeight + margin;
    int x = (clientWidth - rowWidth) / 2;
    for (Button& b : box.buttons) {
        b.rect = makeRect(x, buttonTop, x + buttonWidth, buttonTop + buttonHeight);
        x += buttonWidth + gap;
    }
    return SIZE{static_cast<int16_t>(clientWidth), static_cast<int16_t>(buttonTop + buttonHeight + margin)};
}

HWND makeStatic(const Box& box, LPCSTR text, DWORD style, const RECT& r) {
    HWND control = CreateWindow("static", text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, width(r),
                                height(r), box.window, static_cast<HMENU>(0xFFFF), 0, nullptr);
    SendMessage(control, WM_SETFONT, GetStockObject(SYSTEM_FONT), FALSE);
    return control;
}

void makeControls(Box& box) {
    makeStatic(box, box.text.c_str(), SS_LEFT | SS_NOPREFIX, box.textRect);
    if (box.icon) {
        HWND icon = makeStatic(box, "", SS_ICON, box.iconRect);
        SendMessage(icon, STM_SETICON, box.icon, 0);
    }
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        Button& b = box.buttons[i];
        DWORD style =
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == box.focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        b.control = CreateWindow("button", b.text, style, b.rect.left, b.rect.top, width(b.rect),
                                 height(b.rect), box.window, static_cast<HMENU>(b.id), 0, nullptr);
        SendMessage(b.control, WM_SETFONT, GetStockObject(SYSTEM_FONT), FALSE);
    }
}

void focusButton(Box& box, size_t index) {
    if (index >= box.buttons.size()) return;
    size_t old = box.focused;
    box.focused = index;
    SendMessage(box.buttons[old].control, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessage(box.buttons[index].control, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    SetFocus(box.buttons[index].control);
}

void answer(Box& box, int id) {
    if (!id) return;
    box.answer = id;
    box.done = true;
}

// ---- The window ----

LRESULT boxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Box* box = currentBox();
    if (!box || box->window != window) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(lParam) == BN_CLICKED) answer(*box, wParam);
        return 0;
    case WM_CLOSE:
        answer(*box, escapeAnswer(*box));
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

void registerBoxClass() {
    controls::registerStandardClasses();
    WNDCLASS existing;
    if (GetClassInfo(0, kBoxClass, &existing)) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = boxProcedure;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kBoxClass;
    RegisterClass(&wc);
}

// ---- The loop ----

// The keys of the box: Enter, Escape, Tab and the arrows between the buttons, and mnemonics; Space is
// the focused button's own.
bool boxKey(Box& box, const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    if (msg.hwnd != box.window && !IsChild(box.window, msg.hwnd)) return false;
    size_t count = box.buttons.size();
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg.wParam) {
    case VK_RETURN:
        answer(box, box.buttons[box.focused].id);
        return true;
    case VK_ESCAPE:
        answer(box, escapeAnswer(box));
        return true;
    case VK_TAB:
        focusButton(box, (box.focused + (shift ? count - 1 : 1)) % count);
        return true;
    case VK_LEFT:
    case VK_UP:
        focusButton(box, (box.focused + count - 1) % count);
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        focusButton(box, (box.focused + 1) % count);
        return true;
    default:
        break;
    }
    for (const Button& b : box.buttons) {
        char mnemonic = 0;
        shownItemText(b.text, &mnemonic);
        if (mnemonic && static_cast<WPARAM>(mnemonic) == msg.wParam) {
            answer(box, b.id);
            return true;
        }
    }
    return false;
}

// The windows the box makes unusable while it runs: its owner's top-level window, or for a task-modal
// box every enabled top-level window.
std::vector<HWND> windowsToDisable(HWND owner, UINT type) {
    std::vector<HWND> list;
    if (type & MB_TASKMODAL) {
        for (HWND top : desktop().children)
            if (IsWindowEnabled(top) && IsWindowVisible(top)) list.push_back(top);
        return list;
    }
    Window* w = findWindow(owner);
    Window* top = w ? topLevelOf(*w) : nullptr;
    if (top && IsWindowEnabled(top->handle)) list.push_back(top->handle);
    return list;
}

int runBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    registerBoxClass();
    Box box;
    box.text = text ? text : "";
    box.buttons = buttonsOf(type);
    box.focused = std::min<size_t>(((type & MB_DEFMASK) >> 8), box.buttons.size() - 1);
    if (LPCSTR icon = iconOf(type)) box.icon = LoadIcon(0, icon);
    if (!caption) caption = "Error";
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT frame = makeRect(0, 0, 0, 0);
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    SIZE client =
        layOut(box, caption, SIZE{static_cast<int16_t>(width(frame)), static_cast<int16_t>(height(frame))});
    frame = makeRect(0, 0, client.cx, client.cy);
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    int x = (GetSystemMetrics(SM_CXSCREEN) - width(frame)) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - height(frame)) / 2;
    Window* ownerWindow = findWindow(owner);
    Window* ownerTopWindow = ownerWindow ? topLevelOf(*ownerWindow) : nullptr;
    HWND ownerTop = ownerTopWindow ? ownerTopWindow->handle : 0;
    Box* outer = currentBox();
    currentBox() = &box;
    {
        // A box can still tell a program that has used up its windows so.
        ReservedWindows reserved;
        box.window =
            CreateWindowEx(WS_EX_DLGMODALFRAME | ((type & MB_SYSTEMMODAL) ? WS_EX_TOPMOST : 0), kBoxClass,
                           caption, style, x, y, width(frame), height(frame), ownerTop, 0, 0, nullptr);
        if (box.window) makeControls(box);
    }
    if (!box.window) {
        currentBox() = outer;
        return 0;
    }
    int escape = escapeAnswer(box);
    if (!escape && (type & MB_TYPEMASK) != MB_OK)
        EnableMenuItem(GetSystemMenu(box.window, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    enterMessageBox(box.window, caption, box.text);
    std::vector<HWND> disabled = windowsToDisable(owner, type);
    for (HWND w : disabled)
        EnableWindow(w, FALSE);
    HWND previousSysModal = (type & MB_SYSTEMMODAL) ? SetSysModalWindow(box.window) : 0;
    MessageBeep(type & MB_ICONMASK);
    ShowWindow(box.window, SW_SHOWNORMAL);
    UpdateWindow(box.window);
    focusButton(box, box.focused);

    while (!box.done && IsWindow(box.window)) {
        MSG msg;
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The quit request ends the box unanswered and stays for the program's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (boxKey(box, msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }

    if (type & MB_SYSTEMMODAL) SetSysModalWindow(previousSysModal);
    for (HWND w : disabled)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    leaveMessageBox(box.window);
    if (IsWindow(box.window)) DestroyWindow(box.window);
    if (IsWindow(ownerTop)) SetActiveWindow(ownerTop);
    currentBox() = outer;
    return box.answer;
}

} // namespace

} // namespace platform::user

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (const auto& responder = platform::user::messageBoxResponder())
        return responder(owner, text, caption, type);
    return platform::user::runBox(owner, text, caption, type);
}

void MessageBeep(UINT) {
    if (platform::host::Driver* host = platform::user::hostDriver()) host->beep();
}
