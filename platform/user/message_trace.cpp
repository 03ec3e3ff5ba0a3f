// The message spy behind TESSARAL_TRACE=msg: each message on its way to a window procedure, by name.
#include <cstdio>
#include <iterator>

#include "platform/kernel/trace_areas.h"
#include "platform/user/message_queue.h"

namespace platform::user {

namespace {

// Finds the symbolic name of a message in a fixed table and prints one line for it to standard
// error, with the window's handle and class name. The switch is tested before any lookup, so a
// call with tracing off ends at once. A message that the table lacks is still printed, with its
// number in place of the name. This macro makes each row from the constant and its own spelling,
// so number and text cannot drift apart.
#define NAME(m)                                                                                              \
    { m, #m }
constexpr struct {
    UINT message;
    const char* name;
} kNames[] = {
    NAME(WM_CREATE),
    NAME(WM_DESTROY),
    NAME(WM_MOVE),
    NAME(WM_SIZE),
    NAME(WM_ACTIVATE),
    NAME(WM_SETFOCUS),
    NAME(WM_KILLFOCUS),
    NAME(WM_ENABLE),
    NAME(WM_SETREDRAW),
    NAME(WM_SETTEXT),
    NAME(WM_GETTEXT),
    NAME(WM_GETTEXTLENGTH),
    NAME(WM_PAINT),
    NAME(WM_CLOSE),
    NAME(WM_QUIT),
    NAME(WM_ERASEBKGND),
    NAME(WM_SHOWWINDOW),
    NAME(WM_CTLCOLOR),
    NAME(WM_CANCELMODE),
    NAME(WM_SETCURSOR),
    NAME(WM_MOUSEACTIVATE),
    NAME(WM_CHILDACTIVATE),
    NAME(WM_GETMINMAXINFO),
    NAME(WM_NEXTDLGCTL),
    NAME(WM_SETFONT),
    NAME(WM_GETFONT),
    NAME(WM_WINDOWPOSCHANGING),
    NAME(WM_WINDOWPOSCHANGED),
    NAME(WM_NCCREATE),
    NAME(WM_NCDESTROY),
    NAME(WM_NCCALCSIZE),
    NAME(WM_NCHITTEST),
    NAME(WM_NCPAINT),
    NAME(WM_NCACTIVATE),
    NAME(WM_GETDLGCODE),
    NAME(WM_NCMOUSEMOVE),
    NAME(WM_NCLBUTTONDOWN),
    NAME(WM_NCLBUTTONUP),
    NAME(WM_NCLBUTTONDBLCLK),
    NAME(WM_KEYDOWN),
    NAME(WM_KEYUP),
    NAME(WM_CHAR),
    NAME(WM_SYSKEYDOWN),
    NAME(WM_SYSKEYUP),
    NAME(WM_SYSCHAR),
    NAME(WM_INITDIALOG),
    NAME(WM_COMMAND),
    NAME(WM_SYSCOMMAND),
    NAME(WM_TIMER),
    NAME(WM_HSCROLL),
    NAME(WM_VSCROLL),
    NAME(WM_INITMENU),
    NAME(WM_INITMENUPOPUP),
    NAME(WM_MENUSELECT),
    NAME(WM_MENUCHAR),
    NAME(WM_MOUSEMOVE),
    NAME(WM_LBUTTONDOWN),
    NAME(WM_LBUTTONUP),
    NAME(WM_LBUTTONDBLCLK),
    NAME(WM_RBUTTONDOWN),
    NAME(WM_RBUTTONUP),
    NAME(WM_RBUTTONDBLCLK),
    NAME(WM_MBUTTONDOWN),
    NAME(WM_MBUTTONUP),
    NAME(WM_MOUSEWHEEL),
    NAME(WM_PARENTNOTIFY),
    NAME(WM_MDICREATE),
    NAME(WM_MDIDESTROY),
    NAME(WM_MDIACTIVATE),
    NAME(WM_MDIRESTORE),
    NAME(WM_MDINEXT),
    NAME(WM_MDIMAXIMIZE),
    NAME(WM_MDITILE),
    NAME(WM_MDICASCADE),
    NAME(WM_MDIICONARRANGE),
    NAME(WM_MDIGETACTIVE),
    NAME(WM_MDISETMENU),
    NAME(WM_DROPFILES),
    NAME(WM_CUT),
    NAME(WM_COPY),
    NAME(WM_PASTE),
    NAME(WM_CLEAR),
    NAME(WM_UNDO),
};
#undef NAME

bool enabled() {
    // The area is asked for once, at the first message; a later change of the setting has no
    // effect in this run.
    static const bool on = platform::kernel::traceAreaOn("msg");
    return on;
}

} // namespace

void traceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!enabled()) return;
    const char* name = nullptr;
    // A linear search to the end of the table; name stays null when no row matches, which selects
    // the numeric form below.
    for (const auto& entry : kNames)
        if (entry.message == message) name = entry.name;
    // Starts as an empty string so that the line shows () if no class name is written into it.
    char className[64] = "";
    GetClassName(window, className, sizeof className);
    if (name) {
        // The cast to 32 bits keeps lParam at eight digits where long is 64 bits wide: -1 prints
        // as FFFFFFFF.
        std::fprintf(stderr, "msg %04X (%s) %s wParam %04X lParam %08lX\n", window, className, name, wParam,
                     static_cast<unsigned long>(static_cast<uint32_t>(lParam)));
    } else {
        std::fprintf(stderr, "msg %04X (%s) %04X wParam %04X lParam %08lX\n", window, className, message,
                     wParam, static_cast<unsigned long>(static_cast<uint32_t>(lParam)));
    }
}

} // namespace platform::user
