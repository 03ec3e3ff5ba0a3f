// USER: windows, messages, input, menus, dialogs, controls, the caret, the clipboard, message boxes and
// character classification.
//
// Window longs are pointer-sized (LONG_PTR) so that GWL_WNDPROC holds a window procedure as on the original,
// where a far pointer fitted 32 bits. Coordinates passed as int are clamped to the signed 16-bit range.
#pragma once

#include "platform/api/types.h"

using LONG_PTR = intptr_t;
using TIMERPROC = void (*)(HWND window, UINT message, UINT id, DWORD time);
using WNDENUMPROC = BOOL (*)(HWND window, LPARAM data);
using DLGPROC = BOOL (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Window messages ----
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
// lParam carries the new client width in its low word and the height in its high word, so LOWORD
// and HIWORD take it apart. wParam is one of the SIZE_ values.
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
// Not delivered to a window procedure by the usual loop: GetMessage returns 0 on taking it, which
// ends the loop, and wParam holds the exit code given to PostQuitMessage.
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_QUERYOPEN = 0x0013;
// wParam is the DC to erase on. A nonzero result tells the system the background is done; zero
// leaves the job to the painter, who then finds fErase set in its PAINTSTRUCT.
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_DEVMODECHANGE = 0x001B;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_FONTCHANGE = 0x001D;
constexpr UINT WM_TIMECHANGE = 0x001E;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_CHILDACTIVATE = 0x0022;
constexpr UINT WM_QUEUESYNC = 0x0023;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_PAINTICON = 0x0026;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_SPOOLERSTATUS = 0x002A;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_DELETEITEM = 0x002D;
constexpr UINT WM_VKEYTOITEM = 0x002E;
constexpr UINT WM_CHARTOITEM = 0x002F;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_COMPAREITEM = 0x0039;
constexpr UINT WM_COMPACTING = 0x0041;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_POWER = 0x0048;
// Comes before WM_CREATE with the same CREATESTRUCT in lParam. A zero result stops the creation,
// so a window procedure that handles it itself has to return nonzero or pass it to DefWindowProc.
constexpr UINT WM_NCCREATE = 0x0081;
// The last message of a window's life, after WM_DESTROY and after its children are gone, which
// makes it the place to release per-window data that handlers of earlier messages still need.
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_NCMBUTTONUP = 0x00A8;
constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
// Bounds for the first and last arguments of GetMessage and PeekMessage: WM_KEYFIRST to WM_KEYLAST
// lets the whole keyboard group through. It has the value of WM_KEYDOWN, so the two cannot be
// separate cases of one switch.
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_DEADCHAR = 0x0103;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_SYSDEADCHAR = 0x0107;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_INITDIALOG = 0x0110;
// WPARAM has 16 bits, so wParam holds the id alone; lParam holds the control's handle in the low
// word and its notification code in the high word. A menu choice has lParam 0, and an accelerator
// has 1 in the high word.
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_MENUCHAR = 0x0120;
constexpr UINT WM_ENTERIDLE = 0x0121;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// The upper bound of the mouse range, 0x0209. WM_MOUSEWHEEL is 0x020A, so a filter from
// WM_MOUSEFIRST to WM_MOUSELAST does not let the wheel through.
constexpr UINT WM_MOUSELAST = 0x0209;
// The wheel of later desktops: wParam is the signed distance (120 a notch, positive away from the user),
// lParam the screen point; sent to the focus window, and passed to the parent by DefWindowProc.
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_ENTERMENULOOP = 0x0211;
constexpr UINT WM_EXITMENULOOP = 0x0212;
constexpr UINT WM_MDICREATE = 0x0220;
constexpr UINT WM_MDIDESTROY = 0x0221;
constexpr UINT WM_MDIACTIVATE = 0x0222;
constexpr UINT WM_MDIRESTORE = 0x0223;
constexpr UINT WM_MDINEXT = 0x0224;
constexpr UINT WM_MDIMAXIMIZE = 0x0225;
constexpr UINT WM_MDITILE = 0x0226;
constexpr UINT WM_MDICASCADE = 0x0227;
constexpr UINT WM_MDIICONARRANGE = 0x0228;
constexpr UINT WM_MDIGETACTIVE = 0x0229;
constexpr UINT WM_MDISETMENU = 0x0230;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
constexpr UINT WM_UNDO = 0x0304;
constexpr UINT WM_RENDERFORMAT = 0x0305;
constexpr UINT WM_RENDERALLFORMATS = 0x0306;
constexpr UINT WM_DESTROYCLIPBOARD = 0x0307;
constexpr UINT WM_DRAWCLIPBOARD = 0x0308;
constexpr UINT WM_PAINTCLIPBOARD = 0x0309;
constexpr UINT WM_VSCROLLCLIPBOARD = 0x030A;
constexpr UINT WM_SIZECLIPBOARD = 0x030B;
constexpr UINT WM_ASKCBFORMATNAME = 0x030C;
constexpr UINT WM_CHANGECBCHAIN = 0x030D;
constexpr UINT WM_HSCROLLCLIPBOARD = 0x030E;
constexpr UINT WM_QUERYNEWPALETTE = 0x030F;
constexpr UINT WM_PALETTEISCHANGING = 0x0310;
constexpr UINT WM_PALETTECHANGED = 0x0311;
// Numbers from here up belong to the window class, and the control messages below are counted from
// it. They therefore collide between classes: 0x0400 is EM_GETSEL, BM_GETCHECK, STM_SETICON,
// CB_GETEDITSEL and DM_GETDEFID, and the receiving window decides which is meant.
constexpr UINT WM_USER = 0x0400;

// WM_ACTIVATE's wParam.
constexpr UINT WA_INACTIVE = 0;
// Both active values are nonzero, so a handler that doesn't care how the window was activated can
// compare with WA_INACTIVE.
constexpr UINT WA_ACTIVE = 1;
constexpr UINT WA_CLICKACTIVE = 2;

// WM_MOUSEACTIVATE's results.
constexpr int MA_ACTIVATE = 1;
// Activates the window and drops the mouse message, so the click that brings the window forward
// does not also act on what lies under the pointer.
constexpr int MA_ACTIVATEANDEAT = 2;
constexpr int MA_NOACTIVATE = 3;

// WM_SIZE's wParam.
constexpr UINT SIZE_RESTORED = 0;
constexpr UINT SIZE_MINIMIZED = 1;
constexpr UINT SIZE_MAXIMIZED = 2;
constexpr UINT SIZE_MAXSHOW = 3;
constexpr UINT SIZE_MAXHIDE = 4;
// The older names are equal to the newer ones. Code may use either, but a switch that lists both,
// such as SIZENORMAL and SIZE_RESTORED, has duplicate case values and does not compile.
constexpr UINT SIZENORMAL = SIZE_RESTORED;
constexpr UINT SIZEICONIC = SIZE_MINIMIZED;
constexpr UINT SIZEFULLSCREEN = SIZE_MAXIMIZED;
constexpr UINT SIZEZOOMSHOW = SIZE_MAXSHOW;
constexpr UINT SIZEZOOMHIDE = SIZE_MAXHIDE;

// WM_SHOWWINDOW's lParam when the show comes from another window's change.
constexpr LPARAM SW_PARENTCLOSING = 1;
// These values travel in lParam and are a numbering apart from the ShowWindow commands that share
// the SW_ prefix: SW_OTHERZOOM and SW_SHOWMINIMIZED are both 2.
constexpr LPARAM SW_OTHERZOOM = 2;
constexpr LPARAM SW_PARENTOPENING = 3;
constexpr LPARAM SW_OTHERUNZOOM = 4;

// WM_CTLCOLOR's control types (the high word of lParam).
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

// ---- Window styles ----
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Two bits, WS_BORDER and WS_DLGFRAME together. A test for a title bar has to be (style &
// WS_CAPTION) == WS_CAPTION, because a window with a plain border also gives a nonzero result for
// style & WS_CAPTION.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
// WS_GROUP shares 0x00020000 with WS_MINIMIZEBOX, and WS_TABSTOP shares 0x00010000 with
// WS_MAXIMIZEBOX. The bits mean the first of each pair on a control in a dialog and the second on
// a window with a title bar, so the window's kind must be known before they are read.
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_TILED = WS_OVERLAPPED;
constexpr DWORD WS_ICONIC = WS_MINIMIZE;
constexpr DWORD WS_SIZEBOX = WS_THICKFRAME;
// Adds up to 0x00CF0000. WS_OVERLAPPED contributes zero, so it cannot be found with &; an
// overlapped window is one that has neither WS_POPUP nor WS_CHILD.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// 0x80880000: it has WS_BORDER but not WS_DLGFRAME, so a pop-up made with this style alone has no
// title bar and its system menu has no place to appear until WS_CAPTION is added.
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD WS_CHILDWINDOW = WS_CHILD;
constexpr DWORD WS_TILEDWINDOW = WS_OVERLAPPEDWINDOW;

// The extended styles are a separate word, given to CreateWindowEx and read through GWL_EXSTYLE.
// Their bits overlap those of the ordinary style's low half, so the two sets must not be ORed
// together.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;

// The MDI client's style: its children may have any style, not only the standard child style.
constexpr DWORD MDIS_ALLCHILDSTYLES = 0x0001;

// ---- Class styles ----
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_KEYCVTWINDOW = 0x0004;
// Asks for the WM_xBUTTONDBLCLK messages. Without it the second press of a double click arrives as
// another button-down message.
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOKEYCVT = 0x0100;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_BYTEALIGNCLIENT = 0x1000;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;
constexpr UINT CS_GLOBALCLASS = 0x4000;

// ---- Window creation ----
// As a 16-bit int on the original: any of x, y, cx, cy may carry it, as -32768 or as 0x8000.
constexpr int CW_USEDEFAULT = -32768;

// Describes a window class to RegisterClass and is filled in again by GetClassInfo. Start from a
// zeroed structure: a field left unset is otherwise read as a handle, a pointer or a byte count.
struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    // Extra bytes kept for each window of the class, reached with GetWindowWord and GetWindowLong
    // at offsets from 0 up. A class for dialogs needs at least DLGWINDOWEXTRA of them.
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    // The 1 is added because COLOR_SCROLLBAR is 0, which would look like no brush at all.
    // COLOR_WINDOW, which is 5, is therefore given as 6.
    HBRUSH hbrBackground; // a brush, or a system colour index + 1
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};
using LPWNDCLASS = WNDCLASS*;

// What WM_NCCREATE and WM_CREATE find through lParam. The fields run roughly opposite to
// CreateWindowEx's parameters, with cy before cx and y before x, so fill it by field name and not
// by position.
struct CREATESTRUCT {
    // The param argument of CreateWindow as it was passed. It is the usual way to hand an object
    // to a window procedure during creation. For an MDI child made with WM_MDICREATE it points to
    // the MDICREATESTRUCT instead.
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu; // for a child window: its id
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    // Signed, although the WS_ constants are DWORD. WS_POPUP is the top bit, so a pop-up's style
    // is negative here; convert to DWORD before comparing or shifting.
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Passed in lParam of WM_GETMINMAXINFO already holding the defaults. The handler overwrites just
// the limits it wants to change. As POINT has 16-bit members, no limit can go above 32767.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// Passed by pointer with WM_WINDOWPOSCHANGING, where a handler may still alter the fields, and
// again with WM_WINDOWPOSCHANGED once the change is made.
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    // SWP_ flags, to be read before the other fields: with SWP_NOMOVE set x and y have no meaning,
    // with SWP_NOSIZE cx and cy have none, and with SWP_NOZORDER hwndInsertAfter has none.
    UINT flags;
};

// WM_NCCALCSIZE with wParam TRUE: rgrc[0] holds the new window rectangle (parent's client coordinates)
// and receives the client rectangle.
struct NCCALCSIZE_PARAMS {
    // On entry rgrc[1] is the old window rectangle and rgrc[2] the old client rectangle. When
    // wParam is FALSE, lParam points to a single RECT instead of this structure, so check wParam
    // before touching these.
    RECT rgrc[3];
    WINDOWPOS* lppos;
};

// Filled in by BeginPaint and handed back to EndPaint. Keep it unchanged for the length of the
// painting, since EndPaint uses it to give up the DC.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase; // nonzero: the background was not erased and the painter should do it
    // The rectangle to repaint, in client coordinates. Drawing outside it is clipped, so a painter
    // can skip whatever does not touch it.
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// Goes in lParam of WM_MDICREATE, sent to the MDI client window. Here x precedes y and cx precedes
// cy, the other way round from CREATESTRUCT.
struct MDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HINSTANCE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    LONG style;
    LPARAM lParam;
};
using LPMDICREATESTRUCT = MDICREATESTRUCT*;

// Passed as the param argument when the MDI client window is created, so it is needed before there
// is a child to list.
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    // Children get consecutive ids from this one in the order they are made, and the window menu's
    // entries use them: with 5000 the third child is 5002. Choose a start above the program's
    // other command ids, or a menu command would be taken for a child.
    UINT idFirstChild;
};

// ---- ShowWindow commands ----
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
// Some commands have two names for one value: SW_NORMAL is SW_SHOWNORMAL and SW_MAXIMIZE is
// SW_SHOWMAXIMIZED. A switch can list one name of each pair.
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// ---- SetWindowPos ----
constexpr UINT SWP_NOSIZE = 0x0001;
// The SWP_NO flags name what to leave alone, so flags of 0 move, resize and reorder the window at
// once. To move it and nothing else, pass SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, which is
// 0x0015.
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
// Has the frame worked out afresh through WM_NCCALCSIZE even when the size stays the same. Give it
// after changing border or caption bits with SetWindowLong, or the old client area remains in
// force.
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_DRAWFRAME = SWP_FRAMECHANGED;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
constexpr UINT SWP_NOREPOSITION = SWP_NOOWNERZORDER;

constexpr HWND HWND_DESKTOP = 0;
// The same value as HWND_DESKTOP; the call decides the meaning. As insertAfter 0 is the top of the
// order, and as a window in MapWindowPoints it stands for the screen.
constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
// The 16-bit form of -1, and HWND_NOTOPMOST that of -2. HWND_BROADCAST has the same 0xFFFF, but it
// is a target for messages and not an insertAfter value.
constexpr HWND HWND_TOPMOST = 0xFFFF;
constexpr HWND HWND_NOTOPMOST = 0xFFFE;
// SendMessage and PostMessage to every top-level window.
constexpr HWND HWND_BROADCAST = 0xFFFF;

// ---- GetWindow relations ----
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// ---- Window and class words and longs ----
constexpr int GWL_WNDPROC = -4;
// The system's own values have negative offsets, which keeps them apart from the extra bytes at 0
// and up. GWL_ offsets belong to the Long calls and GWW_ ones to the Word calls: a style read as a
// word would lose half its bits.
constexpr int GWW_HINSTANCE = -6;
constexpr int GWW_HWNDPARENT = -8;
constexpr int GWW_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;

// Offsets for GetClassWord and SetClassWord. They repeat numbers of the window offsets,
// GCW_HCURSOR and GWW_ID both being -12, so the wrong family of calls reads something else without
// an error.
constexpr int GCW_HBRBACKGROUND = -10;
constexpr int GCW_HCURSOR = -12;
constexpr int GCW_HICON = -14;
constexpr int GCW_HMODULE = -16;
constexpr int GCW_CBWNDEXTRA = -18;
constexpr int GCW_CBCLSEXTRA = -20;
constexpr int GCW_STYLE = -26;
constexpr int GCW_ATOM = -32;

// Dialog windows: the bytes of the window that the dialog manager keeps.
constexpr int DWL_MSGRESULT = 0;
// The dialog procedure, which the dialog manager calls for each message. It is a different thing
// from the window procedure at GWL_WNDPROC, and replacing one leaves the other in place.
constexpr int DWL_DLGPROC = 4;
constexpr int DWL_USER = 8;
// A private dialog class registers with cbWndExtra of DLGWINDOWEXTRA plus its own bytes, and its
// own data begins at offset 30. Anything stored below that overwrites the dialog manager's state.
constexpr int DLGWINDOWEXTRA = 30;

// ---- Mouse key flags (wParam of mouse messages) ----
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
// Bits that are combined: a drag with the left button, Shift and Control down has 0x000D. These
// are not virtual key codes, so test them with & and do not pass them to GetKeyState.
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// ---- Hit-test codes (WM_NCHITTEST) ----
constexpr int HTERROR = -2;
// Tells the system to carry on the search with the window underneath, so a window that answers
// this lets the mouse through to a sibling or parent of the same program.
constexpr int HTTRANSPARENT = -1;
constexpr int HTNOWHERE = 0;
constexpr int HTCLIENT = 1;
constexpr int HTCAPTION = 2;
constexpr int HTSYSMENU = 3;
constexpr int HTGROWBOX = 4;
constexpr int HTSIZE = HTGROWBOX;
constexpr int HTMENU = 5;
constexpr int HTHSCROLL = 6;
constexpr int HTVSCROLL = 7;
constexpr int HTMINBUTTON = 8;
constexpr int HTREDUCE = HTMINBUTTON;
constexpr int HTMAXBUTTON = 9;
constexpr int HTZOOM = HTMAXBUTTON;
constexpr int HTLEFT = 10;
constexpr int HTRIGHT = 11;
constexpr int HTTOP = 12;
constexpr int HTTOPLEFT = 13;
constexpr int HTTOPRIGHT = 14;
constexpr int HTBOTTOM = 15;
constexpr int HTBOTTOMLEFT = 16;
constexpr int HTBOTTOMRIGHT = 17;
// The eight sizing codes from HTLEFT to HTBOTTOMRIGHT are consecutive, so one range test from
// HTSIZEFIRST to HTSIZELAST recognises a sizing border or corner. HTBORDER, 18, lies just outside
// it.
constexpr int HTSIZEFIRST = HTLEFT;
constexpr int HTSIZELAST = HTBOTTOMRIGHT;
constexpr int HTBORDER = 18;

// ---- System commands (WM_SYSCOMMAND; the low four bits are the system's own) ----
constexpr UINT SC_SIZE = 0xF000;
// Mask wParam with 0xFFF0 before comparing: 0xF012 & 0xFFF0 is 0xF010, SC_MOVE, whereas a direct
// comparison fails. An item that a program adds to the system menu needs an id below 0xF000 with
// its low four bits clear.
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_ICON = SC_MINIMIZE;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_ZOOM = SC_MAXIMIZE;
constexpr UINT SC_NEXTWINDOW = 0xF040;
constexpr UINT SC_PREVWINDOW = 0xF050;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_VSCROLL = 0xF070;
constexpr UINT SC_HSCROLL = 0xF080;
constexpr UINT SC_MOUSEMENU = 0xF090;
constexpr UINT SC_KEYMENU = 0xF100;
constexpr UINT SC_ARRANGE = 0xF110;
constexpr UINT SC_RESTORE = 0xF120;
constexpr UINT SC_TASKLIST = 0xF130;
constexpr UINT SC_SCREENSAVE = 0xF140;
constexpr UINT SC_HOTKEY = 0xF150;

// ---- Virtual keys (letters and digits are their upper-case ASCII codes) ----
constexpr UINT VK_LBUTTON = 0x01;
constexpr UINT VK_RBUTTON = 0x02;
constexpr UINT VK_CANCEL = 0x03;
constexpr UINT VK_MBUTTON = 0x04;
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_CLEAR = 0x0C;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
// The Alt key. While it is down without Control, keys arrive as WM_SYSKEYDOWN and WM_SYSCHAR
// instead of WM_KEYDOWN and WM_CHAR.
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_PAUSE = 0x13;
constexpr UINT VK_CAPITAL = 0x14;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
// Key codes are not characters: 0x25 is also the code of '%' and 0x2E, VK_DELETE, that of '.'.
// Compare these with wParam of the key messages, not of WM_CHAR.
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_SELECT = 0x29;
constexpr UINT VK_PRINT = 0x2A;
constexpr UINT VK_EXECUTE = 0x2B;
constexpr UINT VK_SNAPSHOT = 0x2C;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_HELP = 0x2F;
// The ten keypad digits are consecutive, so subtracting VK_NUMPAD0 gives the digit: 0x67 - 0x60 is
// 7. They differ from the digits of the main row, which are 0x30 to 0x39.
constexpr UINT VK_NUMPAD0 = 0x60;
constexpr UINT VK_NUMPAD1 = 0x61;
constexpr UINT VK_NUMPAD2 = 0x62;
constexpr UINT VK_NUMPAD3 = 0x63;
constexpr UINT VK_NUMPAD4 = 0x64;
constexpr UINT VK_NUMPAD5 = 0x65;
constexpr UINT VK_NUMPAD6 = 0x66;
constexpr UINT VK_NUMPAD7 = 0x67;
constexpr UINT VK_NUMPAD8 = 0x68;
constexpr UINT VK_NUMPAD9 = 0x69;
constexpr UINT VK_MULTIPLY = 0x6A;
constexpr UINT VK_ADD = 0x6B;
constexpr UINT VK_SEPARATOR = 0x6C;
constexpr UINT VK_SUBTRACT = 0x6D;
constexpr UINT VK_DECIMAL = 0x6E;
constexpr UINT VK_DIVIDE = 0x6F;
// The function keys run without a gap up to VK_F24, so key number n is VK_F1 + n - 1: F10 is 0x70
// + 9, or 0x79.
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F2 = 0x71;
constexpr UINT VK_F3 = 0x72;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_F5 = 0x74;
constexpr UINT VK_F6 = 0x75;
constexpr UINT VK_F7 = 0x76;
constexpr UINT VK_F8 = 0x77;
constexpr UINT VK_F9 = 0x78;
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_F11 = 0x7A;
constexpr UINT VK_F12 = 0x7B;
constexpr UINT VK_F13 = 0x7C;
constexpr UINT VK_F14 = 0x7D;
constexpr UINT VK_F15 = 0x7E;
constexpr UINT VK_F16 = 0x7F;
constexpr UINT VK_F17 = 0x80;
constexpr UINT VK_F18 = 0x81;
constexpr UINT VK_F19 = 0x82;
constexpr UINT VK_F20 = 0x83;
constexpr UINT VK_F21 = 0x84;
constexpr UINT VK_F22 = 0x85;
constexpr UINT VK_F23 = 0x86;
constexpr UINT VK_F24 = 0x87;
constexpr UINT VK_NUMLOCK = 0x90;
constexpr UINT VK_SCROLL = 0x91;
// Punctuation keys of a US keyboard.
constexpr UINT VK_OEM_1 = 0xBA;      // ;:
constexpr UINT VK_OEM_PLUS = 0xBB;   // =+
constexpr UINT VK_OEM_COMMA = 0xBC;  // ,<
constexpr UINT VK_OEM_MINUS = 0xBD;  // -_
constexpr UINT VK_OEM_PERIOD = 0xBE; // .>
constexpr UINT VK_OEM_2 = 0xBF;      // /?
constexpr UINT VK_OEM_3 = 0xC0;      // `~
constexpr UINT VK_OEM_4 = 0xDB;      // [{
constexpr UINT VK_OEM_5 = 0xDC;      // \|
constexpr UINT VK_OEM_6 = 0xDD;      // ]}
constexpr UINT VK_OEM_7 = 0xDE;      // '"

// ---- Message retrieval ----
constexpr UINT PM_NOREMOVE = 0x0000;
// PM_NOREMOVE is zero, so without this bit the message stays in the queue and the next PeekMessage
// or GetMessage finds it again. PM_NOYIELD is a separate bit that may be added to either.
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// ---- RedrawWindow ----
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
// The flags come in opposing pairs: RDW_INVALIDATE and RDW_VALIDATE, RDW_ERASE and RDW_NOERASE,
// RDW_INTERNALPAINT and RDW_NOINTERNALPAINT, RDW_FRAME and RDW_NOFRAME. Leaving out both of a pair
// leaves that state as it is.
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
// Sends WM_PAINT before RedrawWindow returns, whereas RDW_ERASENOW carries out the erasing at once
// and leaves the painting to the message loop.
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;

// ---- DC flags of GetDCEx ----
constexpr DWORD DCX_WINDOW = 0x00000001;
constexpr DWORD DCX_CACHE = 0x00000002;
constexpr DWORD DCX_CLIPCHILDREN = 0x00000008;
constexpr DWORD DCX_CLIPSIBLINGS = 0x00000010;
constexpr DWORD DCX_PARENTCLIP = 0x00000020;
// The region given to GetDCEx is taken away from the visible area with this flag, and limits it
// with DCX_INTERSECTRGN.
constexpr DWORD DCX_EXCLUDERGN = 0x00000040;
constexpr DWORD DCX_INTERSECTRGN = 0x00000080;

// ---- Cursors and icons ----
inline LPCSTR const IDC_ARROW = MAKEINTRESOURCE(32512);
// These are inline const and not constexpr because MAKEINTRESOURCE uses reinterpret_cast, which a
// constant expression may not contain. The pointers are ids in disguise: hand them to LoadCursor
// with instance 0 and do not read through them.
inline LPCSTR const IDC_IBEAM = MAKEINTRESOURCE(32513);
inline LPCSTR const IDC_WAIT = MAKEINTRESOURCE(32514);
inline LPCSTR const IDC_CROSS = MAKEINTRESOURCE(32515);
inline LPCSTR const IDC_UPARROW = MAKEINTRESOURCE(32516);
inline LPCSTR const IDC_SIZE = MAKEINTRESOURCE(32640);
inline LPCSTR const IDC_ICON = MAKEINTRESOURCE(32641);
inline LPCSTR const IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline LPCSTR const IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline LPCSTR const IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline LPCSTR const IDC_SIZENS = MAKEINTRESOURCE(32645);

// The numbers repeat those of the cursors, 32512 being both IDC_ARROW and IDI_APPLICATION.
// LoadIcon or LoadCursor decides which is looked up, so a mix-up still compiles.
inline LPCSTR const IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline LPCSTR const IDI_HAND = MAKEINTRESOURCE(32513);
inline LPCSTR const IDI_QUESTION = MAKEINTRESOURCE(32514);
inline LPCSTR const IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline LPCSTR const IDI_ASTERISK = MAKEINTRESOURCE(32516);

// ---- Scroll bars ----
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
// With SB_CTL the window argument is the scroll bar control itself; with SB_HORZ or SB_VERT it is
// the window whose frame carries the bar.
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

// Scroll codes, found in wParam of WM_HSCROLL and WM_VSCROLL. The vertical and horizontal names
// share values, so one handler can serve both messages.
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINELEFT = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBPOSITION = 4;
// Sent repeatedly while the thumb is dragged; SB_THUMBPOSITION follows when it is let go. The bar
// does not keep the new position by itself, so the program has to set it or the thumb springs
// back.
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_LEFT = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_RIGHT = 7;
constexpr UINT SB_ENDSCROLL = 8;

constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;
// The alignment names share bits: 0x0002 is top for a horizontal bar and left for a vertical one,
// and 0x0004 is bottom or right.
constexpr DWORD SBS_TOPALIGN = 0x0002;
constexpr DWORD SBS_LEFTALIGN = 0x0002;
constexpr DWORD SBS_BOTTOMALIGN = 0x0004;
constexpr DWORD SBS_RIGHTALIGN = 0x0004;
constexpr DWORD SBS_SIZEBOXTOPLEFTALIGN = 0x0002;
constexpr DWORD SBS_SIZEBOXBOTTOMRIGHTALIGN = 0x0004;
constexpr DWORD SBS_SIZEBOX = 0x0008;

constexpr UINT ESB_ENABLE_BOTH = 0x0000;
constexpr UINT ESB_DISABLE_LTUP = 0x0001;
constexpr UINT ESB_DISABLE_RTDN = 0x0002;
constexpr UINT ESB_DISABLE_BOTH = 0x0003;

// The 32-bit scroll bar of later versions of the platform, for ranges beyond 16 bits (a file of millions
// of lines): SetScrollInfo and GetScrollInfo with the fields that fMask names. WM_HSCROLL and WM_VSCROLL
// carry only the low 16 bits of a thumb position; a program with a larger range reads the dragged
// thumb's position with SIF_TRACKPOS while it handles SB_THUMBTRACK or SB_THUMBPOSITION.
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
// 0x0001 | 0x0002 | 0x0004 | 0x0010 = 0x0017. SIF_DISABLENOSCROLL is not among them, because it is
// an option for setting and names no field.
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// The caller sets cbSize to sizeof(SCROLLINFO) and fMask to the fields it means before either
// call, GetScrollInfo included. Fields that fMask does not name are left out of the exchange.
struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage; // the highest position is nMax - nPage + 1 once a page is set
    int nPos;
    // For reading during a drag. SetScrollInfo does not take a value from it; the position is set
    // through nPos.
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

// ---- Edit controls ----
constexpr DWORD ES_LEFT = 0x0000;
// Alignment is a value in the low two bits, with ES_LEFT as zero, so choose one of the three and
// don't OR ES_CENTER with ES_RIGHT.
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_OEMCONVERT = 0x0400;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;

// Notification codes that reach the parent in the high word of WM_COMMAND's lParam. EN_UPDATE
// comes before the altered text is shown and EN_CHANGE after, so resizing the control to suit its
// text belongs to EN_UPDATE.
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
constexpr UINT EN_ERRSPACE = 0x0500;
constexpr UINT EN_MAXTEXT = 0x0501;
constexpr UINT EN_HSCROLL = 0x0601;
constexpr UINT EN_VSCROLL = 0x0602;

constexpr UINT EM_GETSEL = WM_USER + 0;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_GETRECT = WM_USER + 2;
constexpr UINT EM_SETRECT = WM_USER + 3;
constexpr UINT EM_SETRECTNP = WM_USER + 4;
constexpr UINT EM_SCROLL = WM_USER + 5;
constexpr UINT EM_LINESCROLL = WM_USER + 6;
constexpr UINT EM_GETMODIFY = WM_USER + 8;
constexpr UINT EM_SETMODIFY = WM_USER + 9;
constexpr UINT EM_GETLINECOUNT = WM_USER + 10;
constexpr UINT EM_LINEINDEX = WM_USER + 11;
constexpr UINT EM_SETHANDLE = WM_USER + 12;
constexpr UINT EM_GETHANDLE = WM_USER + 13;
constexpr UINT EM_GETTHUMB = WM_USER + 14;
constexpr UINT EM_LINELENGTH = WM_USER + 17;
constexpr UINT EM_REPLACESEL = WM_USER + 18;
// By the platform's convention the caller puts the buffer's size into its first WORD before
// sending this, and the line copied back gets no terminating zero, so terminate it at the count
// returned.
constexpr UINT EM_GETLINE = WM_USER + 20;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;
constexpr UINT EM_CANUNDO = WM_USER + 22;
constexpr UINT EM_UNDO = WM_USER + 23;
constexpr UINT EM_FMTLINES = WM_USER + 24;
constexpr UINT EM_LINEFROMCHAR = WM_USER + 25;
constexpr UINT EM_SETTABSTOPS = WM_USER + 27;
constexpr UINT EM_SETPASSWORDCHAR = WM_USER + 28;
constexpr UINT EM_EMPTYUNDOBUFFER = WM_USER + 29;
constexpr UINT EM_GETFIRSTVISIBLELINE = WM_USER + 30;
constexpr UINT EM_SETREADONLY = WM_USER + 31;
constexpr UINT EM_GETPASSWORDCHAR = WM_USER + 34;

// ---- Buttons ----
constexpr DWORD BS_PUSHBUTTON = 0x00;
// The button kind is a number in the low four bits and not a set of flags: BS_AUTO3STATE, 6,
// contains the bits of BS_CHECKBOX and BS_RADIOBUTTON. Compare style & 0x0F for equality.
// BS_LEFTTEXT is a true flag outside that field.
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD BS_CHECKBOX = 0x02;
constexpr DWORD BS_AUTOCHECKBOX = 0x03;
constexpr DWORD BS_RADIOBUTTON = 0x04;
constexpr DWORD BS_3STATE = 0x05;
constexpr DWORD BS_AUTO3STATE = 0x06;
constexpr DWORD BS_GROUPBOX = 0x07;
constexpr DWORD BS_USERBUTTON = 0x08;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
constexpr DWORD BS_OWNERDRAW = 0x0B;
constexpr DWORD BS_LEFTTEXT = 0x20;

// Zero, the same code as a menu command has in WM_COMMAND. The two are told apart by the low word
// of lParam, which is the button's handle for a click and 0 for a menu.
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_PAINT = 1;
constexpr UINT BN_HILITE = 2;
constexpr UINT BN_UNHILITE = 3;
constexpr UINT BN_DISABLE = 4;
constexpr UINT BN_DOUBLECLICKED = 5;

constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;

// ---- Static controls ----
constexpr DWORD SS_LEFT = 0x00;
// The kind of static is likewise a number, SS_SIMPLE 0x0B being no union of meanings, so mask
// before comparing. SS_NOPREFIX is a separate flag that makes '&' show as itself instead of
// underlining the next letter.
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_ICON = 0x03;
constexpr DWORD SS_BLACKRECT = 0x04;
constexpr DWORD SS_GRAYRECT = 0x05;
constexpr DWORD SS_WHITERECT = 0x06;
constexpr DWORD SS_BLACKFRAME = 0x07;
constexpr DWORD SS_GRAYFRAME = 0x08;
constexpr DWORD SS_WHITEFRAME = 0x09;
constexpr DWORD SS_USERITEM = 0x0A;
constexpr DWORD SS_SIMPLE = 0x0B;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
constexpr DWORD SS_NOPREFIX = 0x80;

constexpr UINT STM_SETICON = WM_USER + 0;
constexpr UINT STM_GETICON = WM_USER + 1;

// ---- List boxes ----
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
// An owner-drawn list without this flag keeps just the 32-bit or pointer-sized value given for an
// item, so asking it for an item's text yields that value and not characters.
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_MULTICOLUMN = 0x0200;
constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
// Includes two window styles, so it is 0x00A00003: the low word belongs to the list box and the
// high word to the window frame.
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

constexpr UINT LB_ADDSTRING = WM_USER + 1;
constexpr UINT LB_INSERTSTRING = WM_USER + 2;
constexpr UINT LB_DELETESTRING = WM_USER + 3;
constexpr UINT LB_RESETCONTENT = WM_USER + 5;
constexpr UINT LB_SETSEL = WM_USER + 6;
// For lists with a single selection. LB_SETSEL is the counterpart for LBS_MULTIPLESEL and
// LBS_EXTENDEDSEL lists, and each fails on the other kind.
constexpr UINT LB_SETCURSEL = WM_USER + 7;
constexpr UINT LB_GETSEL = WM_USER + 8;
constexpr UINT LB_GETCURSEL = WM_USER + 9;
constexpr UINT LB_GETTEXT = WM_USER + 10;
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;
constexpr UINT LB_SELECTSTRING = WM_USER + 13;
constexpr UINT LB_DIR = WM_USER + 14;
constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
constexpr UINT LB_FINDSTRING = WM_USER + 16;
constexpr UINT LB_GETSELCOUNT = WM_USER + 17;
constexpr UINT LB_GETSELITEMS = WM_USER + 18;
constexpr UINT LB_SETTABSTOPS = WM_USER + 19;
constexpr UINT LB_GETHORIZONTALEXTENT = WM_USER + 20;
constexpr UINT LB_SETHORIZONTALEXTENT = WM_USER + 21;
constexpr UINT LB_SETCOLUMNWIDTH = WM_USER + 22;
constexpr UINT LB_SETTOPINDEX = WM_USER + 24;
constexpr UINT LB_GETITEMRECT = WM_USER + 25;
constexpr UINT LB_GETITEMDATA = WM_USER + 26;
constexpr UINT LB_SETITEMDATA = WM_USER + 27;
constexpr UINT LB_SELITEMRANGE = WM_USER + 28;
constexpr UINT LB_SETCARETINDEX = WM_USER + 31;
constexpr UINT LB_GETCARETINDEX = WM_USER + 32;
constexpr UINT LB_SETITEMHEIGHT = WM_USER + 33;
constexpr UINT LB_GETITEMHEIGHT = WM_USER + 34;
constexpr UINT LB_FINDSTRINGEXACT = WM_USER + 35;

constexpr LRESULT LB_OKAY = 0;
// Index 0 is a valid item, so a failed search or an empty selection has to be detected by
// comparing with LB_ERR. Keep the result in a signed type: held in a UINT it becomes 0xFFFF and no
// longer equals -1.
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

// The cast makes this 0xFFFE, the form in which HIWORD gives the code back from lParam. A plain
// int of -2 would not equal that unsigned word.
constexpr UINT LBN_ERRSPACE = static_cast<UINT>(-2);
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT LBN_SELCANCEL = 3;
constexpr UINT LBN_SETFOCUS = 4;
constexpr UINT LBN_KILLFOCUS = 5;

// ---- Combo boxes ----
constexpr DWORD CBS_SIMPLE = 0x0001;
// The three combo kinds are the values 1, 2 and 3 of one field, so CBS_DROPDOWNLIST contains both
// other bits. Test (style & 3) for equality.
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_OEMCONVERT = 0x0080;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;

constexpr UINT CB_GETEDITSEL = WM_USER + 0;
constexpr UINT CB_LIMITTEXT = WM_USER + 1;
constexpr UINT CB_SETEDITSEL = WM_USER + 2;
// Not the number of the list box message of like name: WM_USER + 3 is CB_ADDSTRING here and
// LB_DELETESTRING for a list box, so a message of the wrong family does something else instead of
// failing.
constexpr UINT CB_ADDSTRING = WM_USER + 3;
constexpr UINT CB_DELETESTRING = WM_USER + 4;
constexpr UINT CB_DIR = WM_USER + 5;
constexpr UINT CB_GETCOUNT = WM_USER + 6;
constexpr UINT CB_GETCURSEL = WM_USER + 7;
constexpr UINT CB_GETLBTEXT = WM_USER + 8;
constexpr UINT CB_GETLBTEXTLEN = WM_USER + 9;
constexpr UINT CB_INSERTSTRING = WM_USER + 10;
constexpr UINT CB_RESETCONTENT = WM_USER + 11;
constexpr UINT CB_FINDSTRING = WM_USER + 12;
constexpr UINT CB_SELECTSTRING = WM_USER + 13;
constexpr UINT CB_SETCURSEL = WM_USER + 14;
constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;
constexpr UINT CB_GETITEMDATA = WM_USER + 16;
constexpr UINT CB_SETITEMDATA = WM_USER + 17;
constexpr UINT CB_GETDROPPEDCONTROLRECT = WM_USER + 18;
constexpr UINT CB_SETITEMHEIGHT = WM_USER + 19;
constexpr UINT CB_GETITEMHEIGHT = WM_USER + 20;
constexpr UINT CB_SETEXTENDEDUI = WM_USER + 21;
constexpr UINT CB_GETEXTENDEDUI = WM_USER + 22;
constexpr UINT CB_GETDROPPEDSTATE = WM_USER + 23;
constexpr UINT CB_FINDSTRINGEXACT = WM_USER + 24;

constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;

// 0xFFFF, where the list box's code for the same condition is 0xFFFE. The focus codes differ too:
// CBN_SETFOCUS is 3 and LBN_SETFOCUS is 4.
constexpr UINT CBN_ERRSPACE = static_cast<UINT>(-1);
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_EDITUPDATE = 6;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;
// Tells the parent that the choice in the drop-down list was accepted; CBN_SELENDCANCEL says that
// it is to be disregarded.
constexpr UINT CBN_SELENDOK = 9;
constexpr UINT CBN_SELENDCANCEL = 10;

// ---- Dialogs ----
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_LOCALEDIT = 0x0020;
// The template then carries a point size and a font name after its header, so code that walks a
// template has to step over them when this bit is set and must not when it is clear.
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_NOIDLEMSG = 0x0100;

// The answer joins the button's id and DC_HASDEFID: id 1 gives 0x534B0001. Test the high word
// before using the low one. As these two take WM_USER + 0 and + 1, a dialog's private messages
// should start higher.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
// The high word of DM_GETDEFID's result when a default push button exists.
constexpr WORD DC_HASDEFID = 0x534B;

// The result of WM_GETDLGCODE, by which a control tells IsDialogMessage which keys it wants for
// itself. The bits are combined, and a control that answers 0 leaves Tab and the arrow keys to the
// dialog.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// ---- Menus ----
constexpr UINT MF_INSERT = 0x0000;
// Several values serve twice: 0x0080 is MF_CHANGE, MF_HILITE and MF_END, 0x0100 is MF_APPEND and
// MF_OWNERDRAW, 0x0200 is MF_DELETE and MF_USECHECKBITMAPS. The call or data in which the bit
// appears settles its meaning.
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
// MF_ENABLED, MF_UNCHECKED, MF_STRING, MF_UNHILITE and MF_BYCOMMAND are zero: they are what holds
// when the opposing bits are clear, and & cannot test for them.
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_USECHECKBITMAPS = 0x0200;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
// With this flag idOrPopup is the pop-up's menu handle instead of a command id. Both are 16-bit
// values, so the flag alone tells them apart.
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_UNHILITE = 0x0000;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_HELP = 0x4000;
constexpr UINT MF_MOUSESELECT = 0x8000;
// Ends a pop-up's item list in a menu resource.
constexpr UINT MF_END = 0x0080;

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;

// ---- Accelerators (flags of a table entry) ----
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
// The modifier bits are added to FVIRTKEY: Ctrl+Shift with a virtual key is 0x01 | 0x04 | 0x08 =
// 0x0D. When FVIRTKEY is clear, the entry's key is a character code.
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// ---- MDI ----
constexpr UINT MDITILE_VERTICAL = 0x0000;
constexpr UINT MDITILE_HORIZONTAL = 0x0001;
constexpr UINT MDITILE_SKIPDISABLED = 0x0002;

// ---- Clipboard formats ----
constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_SYLK = 4;
constexpr UINT CF_DIF = 5;
constexpr UINT CF_TIFF = 6;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;
constexpr UINT CF_OWNERDISPLAY = 0x0080;
constexpr UINT CF_DSPTEXT = 0x0081;
constexpr UINT CF_DSPBITMAP = 0x0082;
// The private formats fill 0x0200 to 0x02FF and the GDI object ones 0x0300 to 0x03FF, 256 each, so
// a range test tells which group a format number is in.
constexpr UINT CF_PRIVATEFIRST = 0x0200;
constexpr UINT CF_PRIVATELAST = 0x02FF;
constexpr UINT CF_GDIOBJFIRST = 0x0300;
constexpr UINT CF_GDIOBJLAST = 0x03FF;

// ---- Window classes ----
ATOM RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, LPWNDCLASS windowClass);
int GetClassName(HWND window, LPSTR buffer, int size);
WORD GetClassWord(HWND window, int offset);
WORD SetClassWord(HWND window, int offset, WORD value);

// ---- Windows ----
// For a child window, menu carries its id.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param);
// WM_NCCREATE and WM_CREATE are sent before this returns, so a variable meant to receive the
// handle is still unset while they run; the window procedure has to use its own window argument.
// The result is 0 when creation fails.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
// Takes the window's children with it, and WM_DESTROY and WM_NCDESTROY are handled before it
// returns. Handles of the window and its children must not be used afterwards.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsChild(HWND parent, HWND window);
// Looks at the ancestors too: a child with WS_VISIBLE set inside a hidden parent is not visible by
// this test.
BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
BOOL EnableWindow(HWND window, BOOL enable); // the previous disabled state
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
BOOL ShowWindow(HWND window, int command); // whether the window was visible before
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
void GetWindowRect(HWND window, LPRECT rect);
// In client coordinates, so left and top are 0 and right and bottom are the width and height.
// GetWindowRect gives screen coordinates and includes the frame.
void GetClientRect(HWND window, LPRECT rect);
// Turns a wanted client rectangle into the window rectangle that encloses it, in place. It allows
// for one row of menu and leaves out scroll bars, so add those separately.
void AdjustWindowRect(LPRECT rect, DWORD style, BOOL hasMenu);
void AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL hasMenu, DWORD exStyle);
void ClientToScreen(HWND window, LPPOINT point);
void ScreenToClient(HWND window, LPPOINT point);
// A RECT can be converted by passing it as two points with count 2, since it is laid out as two
// POINTs of 16-bit members. The points are changed in place.
void MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND parent, POINT point);
HWND GetParent(HWND window);
HWND GetWindow(HWND window, UINT relation);
HWND GetDesktopWindow();
// The callback returns TRUE to go on and FALSE to stop; data is passed through to it untouched.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data);
HWND FindWindow(LPCSTR className, LPCSTR windowName);
LONG_PTR GetWindowLong(HWND window, int offset);
// Returns the previous value, which a subclassing caller has to keep: with GWL_WNDPROC it is the
// procedure to reach through CallWindowProc.
LONG_PTR SetWindowLong(HWND window, int offset, LONG_PTR value);
WORD GetWindowWord(HWND window, int offset);
WORD SetWindowWord(HWND window, int offset, WORD value);
void SetWindowText(HWND window, LPCSTR text);
int GetWindowText(HWND window, LPSTR buffer, int size);
// Does not count the terminating zero, while the size given to GetWindowText does: a five-letter
// title has length 5 and needs a buffer of 6.
int GetWindowTextLength(HWND window);

// ---- Messages ----
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Returns before the message is handled, so lParam must not point to a local variable, which may
// be gone by then. SendMessage waits for the window procedure and has no such limit.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Just asks for the end. The loop goes on until GetMessage comes to WM_QUIT, so this is usually
// called from the main window's WM_DESTROY.
void PostQuitMessage(int exitCode);
// Zero means WM_QUIT and anything else a message to handle. first and last both 0 switch the range
// filter off.
BOOL GetMessage(LPMSG message, HWND window, UINT first, UINT last);
BOOL PeekMessage(LPMSG message, HWND window, UINT first, UINT last, UINT remove);
// Leaves the message as it is and queues a WM_CHAR or WM_SYSCHAR for key presses that make a
// character. Call it before DispatchMessage; without it edit windows receive no characters.
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessage(const MSG* message);
LONG GetMessageTime();
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Input: mouse, keyboard, focus, activation ----
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
BOOL DestroyCursor(HCURSOR cursor);
HCURSOR SetCursor(HCURSOR cursor);
void GetCursorPos(LPPOINT point);
// The state as of the message being handled, not of the keyboard at this instant, so a modifier is
// judged as it was when the key or button was pressed.
int GetKeyState(int virtualKey); // high bit: down; low bit: toggled
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND SetSysModalWindow(HWND window);

// ---- Timers and time ----
UINT SetTimer(HWND window, UINT id, UINT elapseMs, TIMERPROC callback);
BOOL KillTimer(HWND window, UINT id);
// Wraps to 0 after 2^32 milliseconds, about 49.7 days. Measure time by DWORD subtraction, which
// stays right across the wrap: 0x00000010 - 0xFFFFFFF0 is 0x20, or 32 ms.
DWORD GetCurrentTime(); // milliseconds since the system started
UINT GetDoubleClickTime();

// ---- File-change notification (extension) ----
// Extension: WatchFile watches the file a path names, by its name, and posts WM_FILECHANGE to the window
// when what the name stands for has changed since the last look: wParam the watch, lParam the FILE_CHANGE
// bits of what changed. The layer looks whenever the program waits for input and the clock has moved since
// the last look (on the headless host: at the script's next wait), learning of changes from inotify where
// the file system reports them, and by taking the file's status twice a second where it does not (network
// file systems, or no inotify). A name that stands for nothing is reported gone only after a second without
// a file, so that a rotation (the file renamed, a new one made under its name) is reported as a
// replacement. A watch ends with UnwatchFile or with its window. WatchFile gives 0 when no watch can be
// made.
constexpr UINT WM_FILECHANGE = 0x03F0;
// Bits that can come together, so test lParam with & and not for equality. The message number,
// 0x03F0, lies below WM_USER and so keeps clear of the controls' numbers.
constexpr LPARAM FILE_CHANGE_DATA = 1;     // the size or the time of the last write changed
constexpr LPARAM FILE_CHANGE_REPLACED = 2; // the name stands for another file than at the last look
constexpr LPARAM FILE_CHANGE_GONE = 4;     // the name has stood for no file for a second
// A nonzero result fits wParam of WM_FILECHANGE, which lets one window tell several watches apart.
UINT WatchFile(HWND window, LPCSTR path);
BOOL UnwatchFile(UINT watch);

// ---- Painting ----
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
// Pairs with BeginPaint, which marks the update region as done. A WM_PAINT handler that skips the
// pair leaves the region invalid and gets WM_PAINT again and again.
void EndPaint(HWND window, const PAINTSTRUCT* paint);
HDC GetDC(HWND window);
HDC GetDCEx(HWND window, HRGN clip, DWORD flags);
HDC GetWindowDC(HWND window);
// Gives back a DC from GetDC, GetDCEx or GetWindowDC. One from BeginPaint is given up by EndPaint
// instead.
int ReleaseDC(HWND window, HDC dc);
HWND WindowFromDC(HDC dc);
// Adds to the update region and draws nothing itself; WM_PAINT follows when the queue has nothing
// more pressing. A null rect stands for the whole client area.
void InvalidateRect(HWND window, LPCRECT rect, BOOL erase);
void InvalidateRgn(HWND window, HRGN region, BOOL erase);
void ValidateRect(HWND window, LPCRECT rect);
void ValidateRgn(HWND window, HRGN region);
// Ask before BeginPaint, which empties the update region and leaves nothing to report.
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
int GetUpdateRgn(HWND window, HRGN region, BOOL erase);
// Sends WM_PAINT straight to the window procedure, past the queue, and does nothing when the
// update region is empty.
void UpdateWindow(HWND window);
BOOL RedrawWindow(HWND window, LPCRECT rect, HRGN region, UINT flags);
// Moves the pixels already on screen and invalidates the strip uncovered, so that just the strip
// needs painting.
void ScrollWindow(HWND window, int dx, int dy, LPCRECT scroll, LPCRECT clip);

// ---- Rectangles ----
void SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL IsRectEmpty(LPCRECT rect);
BOOL EqualRect(LPCRECT a, LPCRECT b);
// Left and top belong to the rectangle, right and bottom do not: one from (0,0) to (10,10)
// contains (9,9) but not (10,10), so neighbouring rectangles do not share a point.
BOOL PtInRect(LPCRECT rect, POINT point);
void OffsetRect(LPRECT rect, int dx, int dy);
// Each side moves by the amount given, so dx of 2 widens the rectangle by 4. Negative values
// shrink it.
void InflateRect(LPRECT rect, int dx, int dy);
// With no overlap it returns zero and leaves dest empty.
BOOL IntersectRect(LPRECT dest, LPCRECT a, LPCRECT b);
BOOL UnionRect(LPRECT dest, LPCRECT a, LPCRECT b);

// ---- Resources of USER (served from the program's resources) ----
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU LoadMenuIndirect(const void* menuTemplate);
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);

// ---- Non-client area ----
HMENU GetSystemMenu(HWND window, BOOL revert);

// ---- Menus ----
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
// Does not destroy the menu it replaces. The caller still has to do that, since a window's end
// destroys just the menu attached to it at that time.
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);
BOOL IsMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// Detaches an item and leaves its pop-up intact for use elsewhere, whereas DeleteMenu destroys the
// pop-up with the item.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags); // the previous state, or -1
BOOL CheckMenuItem(HMENU menu, UINT item, UINT flags);  // the previous state, or -1
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position); // 0xFFFF (-1) for a pop-up
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
HMENU GetSubMenu(HMENU menu, int position);
// Call it after changing the items of a window's menu bar, which is otherwise left on screen as it
// was.
void DrawMenuBar(HWND window);
// x and y are screen coordinates, so convert a client point with ClientToScreen first. The choice
// reaches owner as WM_COMMAND.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT reserved2);
DWORD GetMenuCheckMarkDimensions();

// ---- Accelerators ----
int TranslateAccelerator(HWND window, HACCEL table, LPMSG message);
// Handles the MDI child's system keys. The message loop tries it before TranslateMessage and
// DispatchMessage, and a message it reports as handled must go no further.
BOOL TranslateMDISysAccel(HWND client, LPMSG message);

// ---- Scroll bars ----
int SetScrollPos(HWND window, int bar, int position, BOOL redraw); // the previous position
int GetScrollPos(HWND window, int bar);
// Equal minimum and maximum hide a window's standard scroll bar, so a document that fits its
// window can drop the bar this way.
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
void GetScrollRange(HWND window, int bar, int* minimum, int* maximum);
void ShowScrollBar(HWND window, int bar, BOOL show);
BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows);
// The new position.
int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw);
BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);

// ---- Caret ----
void CreateCaret(HWND window, HBITMAP bitmap, int width, int height); // bitmap 0 solid, 1 grey
void DestroyCaret();
// Hiding adds up: two calls need two of ShowCaret before the caret is seen again. A new caret
// starts hidden.
void HideCaret(HWND window);
void ShowCaret(HWND window);
void SetCaretPos(int x, int y);
void GetCaretPos(LPPOINT point);
UINT GetCaretBlinkTime();
void SetCaretBlinkTime(UINT ms);

// ---- Clipboard ----
// CF_TEXT data is a global memory block holding the bytes given, up to their terminating zero.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Comes after OpenClipboard and before SetClipboardData: it frees the old contents and makes the
// window that opened the clipboard its owner.
BOOL EmptyClipboard();
// On success the block belongs to the clipboard, and the caller must neither free nor change it.
HANDLE SetClipboardData(UINT format, HANDLE data);
// The handle remains the clipboard's. Copy the data before CloseClipboard and do not free it.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);

// ---- Dialog items and keyboard handling ----
BOOL IsDialogMessage(HWND dialog, LPMSG message);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// ---- MDI ----
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
// Takes the place of DefWindowProc in an MDI child's procedure. Some messages must reach it even
// when the child handles them, WM_SIZE, WM_MOVE and WM_CHILDACTIVATE among them.
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
void ArrangeIconicWindows(HWND parent);

// ---- Message boxes ----
constexpr UINT MB_OK = 0x0000;
// The type is made of fields with one value each: buttons, icon, default button and modality.
// MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x0124, and masking with MB_TYPEMASK gives 4,
// MB_YESNO, back.
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

// Results of MessageBox and, by convention, ids of dialog buttons. The dialog manager sends
// IDCANCEL for Escape even when the dialog has no such button.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void MessageBeep(UINT type);

// ---- Character classification and case (Windows-1252) ----
BOOL IsCharAlpha(char c);
BOOL IsCharAlphaNumeric(char c);
BOOL IsCharUpper(char c);
BOOL IsCharLower(char c);
// Folds the text in place and returns the same pointer, so the text has to be writable; a string
// literal must be copied first.
LPSTR AnsiUpper(LPSTR text);
LPSTR AnsiLower(LPSTR text);
// Compares two texts without regard to case, folding both as AnsiUpper does: below zero, zero or above
// zero as the first sorts before, with or after the second by their folded bytes.
int lstrcmpi(LPCSTR first, LPCSTR second);
