// The records of the window manager: window classes (window_class.cpp) and windows with the table of
// their handles (window_table.cpp), the desktop among them. Nothing outside platform/user includes it.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

} // namespace platform::user
