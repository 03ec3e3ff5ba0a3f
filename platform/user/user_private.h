// What the files of the window manager share: window classes and windows with their handle table, the
// tree and its coordinates, the queue's internal entry points, invalidation, device contexts, surfaces,
// input, focus and timers. Nothing outside platform/user includes it.
#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/gdi/region.h"
#include "platform/host/host.h"

namespace platform::user {

using gdi::Region;

// ---- Window classes (window_class.cpp) ----

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0; // a brush, or a system colour index + 1
    std::string menuName;
    WORD menuId = 0; // when the menu is named by an integer id
    int windowExtra = 0;
    std::vector<BYTE> extra;
    int windows = 0; // live windows of the class; a class in use cannot be unregistered
};

// The class by name (or atom) for the instance; global and system classes answer for every instance.
WindowClass* findClass(LPCSTR name, HINSTANCE instance);

// ---- Windows and their handle table (window_table.cpp) ----

struct Window {
    HWND handle = 0;
    WindowClass* windowClass = nullptr;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HINSTANCE instance = 0;
    WORD id = 0;     // a child's id
    HMENU menu = 0;  // a top-level window's menu bar
    HWND parent = 0; // the desktop for a top-level window; 0 only for the desktop itself
    HWND owner = 0;
    std::vector<HWND> children; // in z-order, the top one first
    RECT rect{};                // the window rectangle, in the parent's client coordinates
    RECT client{};              // the client rectangle, in the same coordinates
    RECT normal{};              // the restored rectangle while minimised or maximised
    // A top-level window minimised from maximised is restored maximised.
    bool restoreMaximized = false;
    std::vector<BYTE> extra;

    Region update; // client coordinates
    bool erase = false;
    bool frameDirty = false;
    bool redrawOff = false;
    bool captionActive = false;

    bool destroying = false;
    bool destroySent = false;

    // Top-level windows only.
    host::WindowId hostWindow = 0;
    std::unique_ptr<host::Surface> surface;
    HDC ownDC = 0;
};

// A value of a class's or window's extra bytes; false, with nothing read or written, when it does not lie
// wholly inside them.
template <class T> bool readExtra(const std::vector<BYTE>& bytes, int offset, T& value) {
    if (offset < 0 || static_cast<size_t>(offset) + sizeof(T) > bytes.size()) return false;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return true;
}
template <class T> bool writeExtra(std::vector<BYTE>& bytes, int offset, T value) {
    if (offset < 0 || static_cast<size_t>(offset) + sizeof(T) > bytes.size()) return false;
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
    return true;
}

Window* findWindow(HWND handle);
// 0 when no handle is free: the program's windows leave the last few handles to the layer's own pop-up
// menus and message boxes (ReservedWindows), so that a program that has used up its windows can still say
// so and open its menus. TESSARAL_WINDOW_LIMIT lowers the number of windows the program may hold.
HWND addWindow(std::unique_ptr<Window> window);
void removeWindow(HWND handle);
// While one lives, windows may take the handles kept for the layer's own windows.
struct ReservedWindows {
    ReservedWindows();
    ~ReservedWindows();
    ReservedWindows(const ReservedWindows&) = delete;
    ReservedWindows& operator=(const ReservedWindows&) = delete;
};
Window& desktop();
// Every live window's handle, in no particular order.
std::vector<HWND> allWindows();

// ---- The tree and its coordinates (window_tree.cpp) ----

inline bool isChild(const Window& w) {
    return (w.style & WS_CHILD) != 0;
}
bool isTopLevel(const Window& w);
Window* parentOf(const Window& w);
// The top-level window that holds w (w itself for a top-level window); none for the desktop.
Window* topLevelOf(Window& w);
// Whether w is ancestor or one of its descendants.
bool isSelfOrDescendant(HWND ancestor, HWND w);
void unlinkFromParent(Window& w);
// Puts child among parent's children after insertAfter (HWND_TOP, HWND_BOTTOM or a sibling).
void linkToParent(Window& parent, Window& child, HWND insertAfter);

int16_t clampCoordinate(long long value);
RECT makeRect(long long left, long long top, long long right, long long bottom);
RECT offsetRect(const RECT& r, int dx, int dy);
inline int width(const RECT& r) {
    return r.right - r.left;
}
inline int height(const RECT& r) {
    return r.bottom - r.top;
}
// Where the window's client area's top-left lies on the screen.
POINT clientOriginOnScreen(const Window& w);
RECT screenWindowRect(const Window& w);
RECT screenClientRect(const Window& w);
// The window's rectangles in the coordinates of its top-level window's surface.
RECT surfaceWindowRect(const Window& w);
RECT surfaceClientRect(const Window& w);

// ---- Position and state (window_position.cpp, show_window.cpp) ----

enum class PositionSource : uint8_t { Program, Host };
// A flag of setWindowPos of the layer's own: the window changes between normal, minimised and maximised,
// so WM_SIZE tells the new state even when the size stays.
constexpr UINT kStateChange = 0x8000;
// SetWindowPos with the documented messages, invalidation and activation; a change that the host made
// (the user moved the window on the desktop) is not sent back to it.
// The window under the point beneath `window`, which lets the mouse through (HTTRANSPARENT): the window
// there in the first sibling below it that holds the point, else its parent; 0 when a top-level window
// has nothing below.
HWND windowBeneath(HWND window, POINT screenPoint);
void setWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags,
                  PositionSource source = PositionSource::Program);
enum class ShowState : uint8_t { Normal, Minimized, Maximized };
ShowState showStateOf(const Window& w);
// Moves the window to the state with setWindowPos and the flags (SWP_SHOWWINDOW, SWP_NOACTIVATE ...),
// keeping the normal rectangle to come back to.
void changeShowState(HWND window, ShowState target, UINT flags);
// The icon place of the slot in an area of the size: slots fill rows along the bottom, left to right,
// rows growing upwards. Minimising and arranging icons both place icons there.
RECT iconPlace(SIZE area, int slot);
// Whether w and all its ancestors are visible.
bool isShownOnScreen(const Window& w);
// The default WM_GETMINMAXINFO of the window: maximised over its parent's client area (or the screen)
// with its frame outside it, and the tracking limits of sizing.
MINMAXINFO minMaxInfo(const Window& w);

// ---- Non-client layout (non_client_layout.cpp) and painting (non_client.cpp) ----

// The parts of a window's frame, in window coordinates (0, 0 at the window's top-left).
struct NonClientLayout {
    RECT client{};
    RECT caption{};   // empty without WS_CAPTION
    RECT systemBox{}; // the system-menu box at the caption's left
    RECT minimizeBox{};
    RECT maximizeBox{};
    RECT menuBar{};
    RECT verticalBar{};
    RECT horizontalBar{};
    RECT sizeBox{}; // where the two scroll bars meet
    int frameX = 0; // width of the left and right frame
    int frameY = 0;
    bool thickFrame = false;
};
// menuHeight: the menu bar band's height (menuBarHeight), 0 without a menu bar.
NonClientLayout nonClientLayout(DWORD style, DWORD exStyle, int menuHeight, bool iconic, int windowWidth,
                                int windowHeight);
NonClientLayout nonClientLayout(const Window& w);
int hitTest(const Window& w, POINT screenPoint);
// Draws the frame, caption, menu bar and window scroll bars of the window (WM_NCPAINT's default).
void paintNonClient(HWND window);

// ---- Menus (menu_objects.cpp, menu_layout.cpp, menu_bar.cpp, menu_popup_window.cpp, menu_tracking.cpp) ----

struct MenuItem {
    UINT flags = 0; // the MF_ kind and state bits, MF_HILITE while the item is highlighted
    UINT id = 0;    // the command id; for a pop-up item, the pop-up's handle
    HMENU popup = 0;
    std::string text;   // empty for separators and bitmaps
    HBITMAP bitmap = 0; // for MF_BITMAP
};

struct Menu {
    HMENU handle = 0;
    bool popupKind = false; // made by CreatePopupMenu (or loaded as a pop-up), not as a bar
    bool systemMenu = false;
    std::vector<MenuItem> items;
    unsigned revision = 0; // changes with its items, so that layouts made before are known stale
};

Menu* findMenu(HMENU handle);
// The item at a position, or by command id searched through the pop-ups too; the menu that holds it is
// put in holder.
MenuItem* findMenuItem(HMENU menu, UINT item, UINT flags, Menu** holder = nullptr);
// Called as a window goes: its menu bar and its system menu are destroyed with it.
void destroyWindowMenus(Window& w);
// Notes that a menu's items changed: a layout made before is stale, and a pop-up that shows it is laid out
// and drawn again.
void menuChanged(HMENU menu);

// The item's text as shown: mnemonic markers taken out ("&&" stands for one "&"), and its mnemonic in
// upper case (0 when none).
std::string shownItemText(const std::string& text, char* mnemonic = nullptr);

// The menu bar band of the non-client area: its height for the window's width (rows wrap when the
// items do not fit; 0 without a menu bar) and its drawing through the window DC.
int menuBarHeight(HWND window);
int menuBarHeight(HWND window, int windowWidth);
void drawMenuBar(HWND window, HDC windowDC);
// The bar's item rectangles, in window coordinates; empty rectangles for items that are not shown.
std::vector<RECT> menuBarItemRects(HWND window);

// Greys and enables the system menu's items for the window's state, before the menu opens.
void updateSystemMenu(HWND window, HMENU menu);

// Whether the system-menu box is highlighted by the menu loop, so that the frame draws it inverted.
bool systemBoxHighlighted(HWND window);
void highlightSystemBox(HWND window, bool on);

// The windows that show open pop-up menus (menu_popup_window.cpp). A pop-up opens at a screen point,
// moved to stay on the screen: when it would leave the right or bottom edge it opens to the left of
// avoidLeft or above avoidTop instead.
HWND openPopupWindow(HWND owner, HMENU menu, POINT at, int avoidLeft, int avoidTop);
void closePopupWindow(HWND popup);
// The item's rectangle on the screen; empty for a bad position.
RECT popupItemScreenRect(HWND popup, int position);
// The item under a screen point: its position, -1 on the pop-up but on no item, -2 off the pop-up.
int popupItemAt(HWND popup, POINT screenPoint);

// ---- Menu layout and drawing (menu_layout.cpp, menu_drawing.cpp) ----

// The bar's items, in coordinates of the band (0, 0 at its top-left), and the band's height with the
// line under it.
struct MenuBarLayout {
    std::vector<RECT> items;
    int height = 0;
};
MenuBarLayout layOutMenuBar(const Menu& menu, int barWidth);

// A pop-up's items in its window's coordinates, inside a one-pixel border; the texts' left edge and the
// shortcuts' right edge.
struct PopupLayout {
    std::vector<RECT> items;
    SIZE size{0, 0};
    int textLeft = 0;
    int shortcutRight = 0;
};
PopupLayout layOutPopup(const Menu& menu);

void drawMenuBarItem(HDC dc, const MenuItem& item, const RECT& r);
void drawPopupFrame(HDC dc, const PopupLayout& layout);
void drawPopupItem(HDC dc, const MenuItem& item, const RECT& r, const PopupLayout& layout);

// ---- Menu loop (menu_tracking.cpp, menu_keys.cpp) ----

// What DefWindowProc does for the menu: the bar pressed with the mouse, Alt, F10 and Alt chords,
// SC_KEYMENU and SC_MOUSEMENU. True when the message was the menu's, with its result.
bool menuDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// Runs the menu loop of the window's bar or system menu: from the mouse at a screen point, or from the
// keyboard with a mnemonic character (0: the bar's first item highlighted, ' ': the system menu).
void trackMenuBarWithMouse(HWND window, POINT screenPoint, bool systemBox);
void trackMenuBarWithKey(HWND window, char mnemonic);
// A key other than Alt went down and left the queue: whoever takes it (an accelerator, a dialog), the Alt
// held with it made a chord, so its release opens no menu.
void keyDownTaken(UINT virtualKey);

// ---- Messages (message_queue.cpp) ----

inline MSG makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return MSG{window, message, wParam, lParam, 0, POINT{0, 0}};
}

struct MessageFilter {
    HWND window = 0;
    UINT first = 0;
    UINT last = 0;
    bool matches(const MSG& m) const;
    bool accepts(UINT message) const;
};
// Puts the message first in the queue (the character that TranslateMessage makes of a key).
void postFirst(const MSG& message);
// Drops every queued message for the window (it is gone).
void purgeMessages(HWND window);
DWORD currentTime();
// The message spy: with TESSARAL_TRACE naming "msg", every message delivered to a window procedure is
// written to standard error by its name, with its window and parameters.
void traceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The host when one is installed.
host::Driver* hostDriver();
// The warning sound of input that no window may take.
void beep();

// ---- Host events and input (host_events.cpp, mouse_input.cpp, keyboard_input.cpp) ----

void handleHostEvent(host::Event event);
bool hasInput();
// The next input message for the filter, made from the oldest host event; false when none is waiting.
bool takeInput(MSG& message, const MessageFilter& filter, bool remove);
// Builds the message for a mouse event; false when the event reaches no window (it is dropped).
bool cookMouseEvent(const host::Event& event, MSG& message);
bool cookKeyEvent(const host::Event& event, MSG& message);
// The key state follows the key messages as the program takes them from the queue.
void noteKeyMessageTaken(const host::Event& event);
void noteMouseMessageTaken(const host::Event& event);
void forgetWindowInput(HWND window);
// Files dropped on a window become WM_DROPFILES for the window under the point.
void dropFiles(const host::Event& event);
POINT cursorPosition();
void setCursorPosition(POINT screenPoint);
WPARAM mouseKeyFlags();
// Whether the mouse button of VK_LBUTTON, VK_RBUTTON or VK_MBUTTON is down as the program has seen it.
bool mouseButtonDown(int virtualKey);

// ---- Focus and activation (focus.cpp) ----

enum class ActivationSource : uint8_t { Program, Click, Host };
void activateWindow(HWND window, ActivationSource source);
// Before a window is hidden or destroyed: focus, activation and capture leave it and its descendants.
void windowLeaving(HWND window, bool destroying);
// Whether mouse and keyboard input may reach the window (enabled with all its ancestors, not shut out by
// a system-modal window).
bool acceptsInput(const Window& w);
void clearFocusAndActivation(HWND window);
// The window that a modal state leaves usable above a top-level window: its enabled, visible owned window,
// followed down the chain of ownership; 0 when there is none.
HWND usableOwnedWindow(HWND owner);

// ---- Caret (caret.cpp) ----
// BeginPaint takes the caret off the window being painted and EndPaint puts it back.
void hideCaretForPaint(HWND window);
void showCaretAfterPaint(HWND window);

// ---- Timers (timers.cpp) ----

bool takeTimer(MSG& message, const MessageFilter& filter, bool remove);
bool timerDue();
// Milliseconds until the next timer is due, none when no timer runs.
std::optional<uint32_t> timeUntilNextTimer();
void killWindowTimers(HWND window);
bool isTimerCallback(HWND window, UINT id, LPARAM callback);

// ---- Invalidation and painting (painting.cpp) ----

// Adds the region (the window's client coordinates) to the window's update region and, where the window
// does not clip its children or allChildren is set, to its children's.
void invalidateClient(Window& w, const Region& region, bool erase, bool allChildren);
// The whole window: frame, client area and every descendant.
void invalidateWholeWindow(Window& w);
// Invalidates what lies under a rectangle of the parent's client area (a window left it or moved).
void invalidateExposed(Window& parent, const RECT& parentClientRect);
bool needsPaint(const Window& w);
bool paintPending();
// The next window to paint for the filter: parents before children.
HWND windowToPaint(const MessageFilter& filter);

// ---- Device contexts and visible regions (device_contexts.cpp) ----

// What of the window may be drawn, in surface coordinates.
Region visibleRegion(const Window& w, bool wholeWindow);
// Brings every device context up to date with the window tree (after a move, a show, a new surface).
void refreshDeviceContexts();
void releaseWindowDCs(HWND window);
// How many device contexts of windows are handed out and not yet released (own DCs included).
size_t liveDeviceContextCount();
// The device context of BeginPaint: the client area, drawing only inside the region (client coordinates).
HDC beginPaintDC(Window& w, const Region& paintRegion);
void endPaintDC(HWND window, HDC dc);

// ---- Surfaces of top-level windows (surfaces.cpp) ----

void createSurface(Window& w);
void resizeSurface(Window& w);
void destroySurface(Window& w);
void presentSurfaces();
void presentWholeSurface(host::WindowId window);
Window* windowOfHost(host::WindowId window);

// ---- Regions of GDI handles (region_handles.cpp) ----

Region regionOfHandle(HRGN region);
void setRegionOfHandle(HRGN handle, const Region& region);

} // namespace platform::user
