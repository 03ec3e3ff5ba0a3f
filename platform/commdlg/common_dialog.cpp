// The common dialogs' window and modal loop, their controls and font, and CommDlgExtendedError.
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/commdlg/commdlg_private.h"

namespace platform::commdlg {

namespace {

// Puts up a dialog made of ordinary windows and holds the caller until it is answered. A derived
// class calls create(), which measures the font and makes the window, then control() for the
// parts, then run(), whose loop hands messages on to procedure(). That finds the object for the
// window in dialogs() and passes commands to the derived class, which calls end() to stop the
// loop. The units measured in create() scale what control() places, so create() must come first.
constexpr const char* kDialogClass = "CommonDialog";

DWORD& extendedError() {
    static DWORD error = 0;
    return error;
}

// create() adds an entry once the window exists and the destructor removes it; messages for a
// window without an entry get the default handling.
std::map<HWND, CommonDialog*>& dialogs() {
    static std::map<HWND, CommonDialog*> map;
    return map;
}

void registerDialogClass(WNDPROC procedure) {
    WNDCLASS existing;
    if (GetClassInfo(0, kDialogClass, &existing)) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = procedure;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kDialogClass;
    RegisterClass(&wc);
}

// Climbs from a control to the window that holds it, since that is the one run() must disable;
// null stays null.
HWND topLevelOf(HWND window) {
    while (window && (GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    return window;
}

} // namespace

void setExtendedError(DWORD error) {
    extendedError() = error;
}

CommonDialog::~CommonDialog() {
    // The window goes before the font, because its controls still draw with that font.
    if (IsWindow(window_)) DestroyWindow(window_);
    dialogs().erase(window_);
    if (font_) DeleteObject(font_);
}

bool CommonDialog::create(HWND owner, const char* caption, int widthUnits, int heightUnits) {
    registerDialogClass(procedure);
    owner_ = topLevelOf(owner);
    // The dialogs' 8-point sans face, as the templates of that desktop name it.
    font_ = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    SelectObject(ic, font_);
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{0, 0};
    GetTextExtentPoint(ic, kAlphabet, 52, &extent);
    TEXTMETRIC metrics;
    GetTextMetrics(ic, &metrics);
    DeleteDC(ic);
    // The average letter width, rounded: 52 letters over 26 give twice the average, so an extent
    // of 338 becomes 13, then (13 + 1) / 2 = 7.
    unitX_ = std::max(1, (extent.cx / 26 + 1) / 2);
    unitY_ = std::max<int>(1, metrics.tmHeight);
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // A horizontal unit is a quarter of the letter width, a vertical one an eighth of the height:
    // 264 by 134 units at 6 and 13 pixels make 396 by 217.
    RECT frame{0, 0, static_cast<int16_t>(widthUnits * unitX_ / 4),
               static_cast<int16_t>(heightUnits * unitY_ / 8)};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    int w = frame.right - frame.left, h = frame.bottom - frame.top;
    RECT around{0, 0, static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN)),
                static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN))};
    if (owner_ && IsWindowVisible(owner_) && !IsIconic(owner_)) GetWindowRect(owner_, &around);
    // Centred, then kept on the screen: for a width of 400, an owner from 500 to 640 gives 370,
    // which a 640-pixel screen limits to 240. The inner max keeps the upper bound from falling
    // below 0, which clamp does not allow.
    int x = std::clamp(around.left + (around.right - around.left - w) / 2, 0,
                       std::max(0, GetSystemMetrics(SM_CXSCREEN) - w));
    int y = std::clamp(around.top + (around.bottom - around.top - h) / 3, 0,
                       std::max(0, GetSystemMetrics(SM_CYSCREEN) - h));
    window_ =
        CreateWindowEx(WS_EX_DLGMODALFRAME, kDialogClass, caption, style, x, y, w, h, owner_, 0, 0, nullptr);
    if (!window_) return false;
    dialogs()[window_] = this;
    return true;
}

HWND CommonDialog::control(const char* className, const char* text, DWORD style, int x, int y, int w, int h,
                           int id) {
    HWND c = CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, x * unitX_ / 4, y * unitY_ / 8,
                          w * unitX_ / 4, h * unitY_ / 8, window_, static_cast<HMENU>(id), 0, nullptr);
    if (!c) return 0;
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(c, WM_SETFONT, font_, FALSE);
    return c;
}

std::string CommonDialog::textOf(int id) const {
    HWND c = GetDlgItem(window_, id);
    int length = c ? GetWindowTextLength(c) : 0;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    if (c) GetWindowText(c, text.data(), length + 1);
    text.resize(std::strlen(text.c_str()));
    return text;
}

int CommonDialog::run() {
    // Only an owner disabled here is enabled again, so one that was already disabled stays so.
    bool ownerWasEnabled = owner_ && IsWindowEnabled(owner_);
    if (ownerWasEnabled) EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    HWND first = GetNextDlgTabItem(window_, 0, FALSE);
    if (first) SetFocus(first);
    if (first && (SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        SendMessage(first, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
    while (!done_ && IsWindow(window_)) {
        MSG msg;
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The quit request cancels the dialog and stays for the program's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            result_ = IDCANCEL;
            break;
        }
        if (!IsDialogMessage(window_, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // The owner is enabled before the dialog hides; otherwise the activation could pass to another
    // program's window.
    if (ownerWasEnabled && IsWindow(owner_)) EnableWindow(owner_, TRUE);
    if (IsWindow(window_)) ShowWindow(window_, SW_HIDE);
    if (IsWindow(owner_)) SetActiveWindow(owner_);
    return result_;
}

// Only marks the end: the loop stops after the current message, and the window lives on until the
// destructor, so its controls can still be read after run().
void CommonDialog::end(int result) {
    result_ = result;
    done_ = true;
}

LRESULT CommonDialog::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto it = dialogs().find(window);
    CommonDialog* dialog = it != dialogs().end() ? it->second : nullptr;
    if (!dialog) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        dialog->command(wParam, HIWORD(lParam));
        return 0;
    case DM_GETDEFID:
        return MAKELONG(IDOK, DC_HASDEFID);
    case WM_CLOSE:
        dialog->command(IDCANCEL, BN_CLICKED);
        return 0;
    default:
        if (std::optional<LRESULT> answer = dialog->message(message, wParam, lParam)) return *answer;
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace platform::commdlg

DWORD CommDlgExtendedError() {
    return platform::commdlg::extendedError();
}
