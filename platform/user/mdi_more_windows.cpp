// "More Windows...": with more children than the window menu lists, the last entry opens the "Select
// Window" box, a modal list of every child by caption; OK, Enter or a double click activates the chosen
// child (restoring it from an icon), Cancel or Escape leaves the activation as it was.
#include "platform/api/look.h"
#include "platform/controls/standard_classes.h"
#include "platform/user/mdi_private.h"
#include "platform/user/rect.h"
#include "platform/user/window_table.h"

namespace platform::user::mdi {

namespace {

// Runs a modal box with its own message loop and turns the chosen list line into a WM_MDIACTIVATE
// for the client. selectFromMoreWindows collects the shown children, makeBox fills the list in
// that same order, and runBox loops until selectProcedure has called finish. A Selection on the
// caller's stack links them, reached by the window procedure through currentSelection. The list
// index is used directly as an index into the collected children, so the two orders must stay
// equal.
constexpr const char* kSelectClass = "MdiSelectWindow";
// Arrives in wParam of WM_COMMAND beside the buttons' ids, so it must differ from IDOK and
// IDCANCEL.
constexpr int kListId = 100;

// `done` ends the loop; `chosen` stays -1 unless a line was picked.
struct Selection {
    HWND box = 0;
    HWND list = 0;
    bool done = false;
    int chosen = -1;
};

Selection*& currentSelection() {
    static Selection* selection = nullptr;
    return selection;
}

// The index is read while the list box still exists. With no line selected LB_GETCURSEL gives
// LB_ERR, which is -1, so OK then acts like Cancel.
void finish(Selection& s, bool chosen) {
    s.chosen = chosen ? static_cast<int>(SendMessage(s.list, LB_GETCURSEL, 0, 0)) : -1;
    s.done = true;
}

LRESULT selectProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    Selection* s = currentSelection();
    // While the box is being created its handle is not stored yet, so those messages take the
    // default path.
    if (!s || s->box != box) return DefWindowProc(box, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (wParam == IDOK || (wParam == kListId && HIWORD(lParam) == LBN_DBLCLK)) finish(*s, true);
        if (wParam == IDCANCEL) finish(*s, false);
        return 0;
    case DM_GETDEFID:
        // IsDialogMessage asks for this id when Enter is pressed and then sends the box IDOK.
        return MAKELONG(IDOK, DC_HASDEFID);
    case WM_CLOSE:
        // The box is only marked as finished here; runBox destroys it after its loop.
        finish(*s, false);
        return 0;
    default:
        return DefWindowProc(box, message, wParam, lParam);
    }
}

void registerSelectClass() {
    // The list box and button classes must exist before makeBox creates the controls.
    controls::registerStandardClasses();
    WNDCLASS existing;
    if (GetClassInfo(0, kSelectClass, &existing)) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = selectProcedure;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kSelectClass;
    RegisterClass(&wc);
}

// The box and its controls, in dialog units of the system font, centred on the frame.
void makeBox(Selection& s, HWND frame, const std::vector<HWND>& children, HWND active) {
    LONG units = GetDialogBaseUnits();
    // A dialog unit is a quarter of the base width and an eighth of the base height: with base
    // units of 8 x 16, 160 x 110 becomes 320 x 220 pixels.
    auto dx = [&](int x) { return x * LOWORD(units) / 4; };
    auto dy = [&](int y) { return y * HIWORD(units) / 8; };
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT outer = makeRect(0, 0, dx(160), dy(110));
    AdjustWindowRectEx(&outer, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT around;
    GetWindowRect(frame, &around);
    int x = around.left + (width(around) - width(outer)) / 2;
    int y = around.top + (height(around) - height(outer)) / 2;
    s.box = CreateWindowEx(WS_EX_DLGMODALFRAME, kSelectClass, "Select Window", style, x, y, width(outer),
                           height(outer), frame, 0, 0, nullptr);
    if (!s.box) return;
    // LBS_NOTIFY makes the list report double clicks. LBS_SORT must stay out, as sorted lines
    // would no longer match the indices of `children`.
    s.list = CreateWindow("listbox", nullptr,
                          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                              LBS_HASSTRINGS,
                          dx(6), dy(6), dx(100), dy(98), s.box, kListId, 0, nullptr);
    CreateWindow("button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, dx(112), dy(6),
                 dx(42), dy(14), s.box, IDOK, 0, nullptr);
    CreateWindow("button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP, dx(112), dy(24), dx(42), dy(14),
                 s.box, IDCANCEL, 0, nullptr);
    for (size_t i = 0; i < children.size(); ++i) {
        SendMessage(s.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(findWindow(children[i])->text.c_str()));
        if (children[i] == active) SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
    }
}

void runBox(Selection& s, HWND frame) {
    EnableWindow(frame, FALSE);
    ShowWindow(s.box, SW_SHOWNORMAL);
    SetFocus(s.list);
    // The loop also ends when something else destroys the box; nothing is chosen then.
    while (!s.done && IsWindow(s.box)) {
        MSG msg;
        if (!GetMessage(&msg, 0, 0, 0)) {
            // The quit request ends the box unanswered and stays for the program's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (IsDialogMessage(s.box, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The frame is enabled before the box goes, because a disabled window cannot take the
    // activation and it could pass to another program.
    if (IsWindow(frame)) EnableWindow(frame, TRUE);
    if (IsWindow(s.box)) DestroyWindow(s.box);
    if (IsWindow(frame)) SetActiveWindow(frame);
}

} // namespace

void selectFromMoreWindows(ClientState& state) {
    // A second request while a box is open is dropped, as there is room for one selection only.
    if (currentSelection()) return;
    std::vector<HWND> children = childrenOf(state);
    std::erase_if(children, [](HWND child) { return !isShownChild(child); });
    if (children.empty()) return;
    registerSelectClass();
    // The handles are copied because messages handled in the modal loop can destroy the client and
    // its state with it; `state` is not touched after the box has run.
    HWND client = state.client, frame = state.frame;
    Selection selection;
    currentSelection() = &selection;
    makeBox(selection, frame, children, state.active);
    if (selection.box) runBox(selection, frame);
    currentSelection() = nullptr;
    if (selection.chosen < 0 || static_cast<size_t>(selection.chosen) >= children.size()) return;
    HWND child = children[static_cast<size_t>(selection.chosen)];
    // For the same reason both windows are checked again.
    if (!IsWindow(child) || !clientState(client)) return;
    if (IsIconic(child)) ShowWindow(child, SW_RESTORE);
    // Sent as a message, so that the client looks up its own state and checks that the child is
    // still its own.
    SendMessage(client, WM_MDIACTIVATE, child, 0);
}

} // namespace platform::user::mdi
