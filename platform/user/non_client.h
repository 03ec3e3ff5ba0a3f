// What the files of the non-client area share with the rest of the window manager: the window's own
// scroll bars (their state, where they are drawn and hit, their mouse loop), the drawing of the frame
// and caption, and the default handling of the frame's mouse presses and system commands. Nothing outside
// platform/user includes it.
#pragma once

#include <functional>

#include "platform/controls/scroll_bar_drawing.h"
#include "platform/user/non_client_layout.h"
#include "platform/user/window_table.h"

namespace platform::user {

// ---- The loop of a mouse press on the frame (mouse_loop.cpp) ----

// Runs a loop of its own while the window holds the mouse captured: every key, mouse and windowless timer
// message without a callback goes to handle, with the mouse's screen point, and the others are dispatched.
// The loop ends when handle returns false, the window goes or loses the capture (WM_CANCELMODE), or a quit
// request comes, which is posted again for the program's own loop.
void runMouseLoop(HWND window, const std::function<bool(const MSG& message, POINT screenPoint)>& handle);

// ---- Window scroll bars (window_scroll_bars.cpp) ----

// One of a window's own scroll bars (SB_HORZ or SB_VERT). Ranges and positions are 32-bit; the page is
// that of SetScrollInfo (0 when the program never set one).
struct WindowScrollBar {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    UINT page = 0;
    UINT disabledArrows = ESB_ENABLE_BOTH;
    // While the mouse holds a part of the bar: that part, and the position the dragged thumb shows.
    controls::ScrollPart pressed = controls::ScrollPart::None;
    bool overPressed = false;
    int trackPosition = 0;
};

// The bar's state, made with the defaults on first use; the state of a window goes with it.
WindowScrollBar& windowScrollBar(HWND window, bool vertical);
void forgetWindowScrollBars(HWND window);
// The highest position the thumb can take: the maximum, less the page beyond its first line.
int highestScrollPosition(const WindowScrollBar& bar);
// Where the bar is drawn and hit, in window coordinates: its band of the frame, widened by a pixel over
// the black lines of the frame around it, so that the bar's outline takes their place; empty when the
// window shows no such bar.
RECT windowScrollBarRect(const Window& w, bool vertical);
controls::ScrollBarGeometry windowScrollBarGeometry(const Window& w, bool vertical);
// Draws the bar through a window DC; redrawWindowScrollBar takes one of its own when the window shows.
void drawWindowScrollBar(HWND window, HDC windowDC, bool vertical);
void redrawWindowScrollBar(HWND window, bool vertical);

// The mouse loop of a press on a window scroll bar (scroll_bar_tracking.cpp): arrows and page areas send
// their codes and repeat while held, the thumb sends SB_THUMBTRACK as it moves and SB_THUMBPOSITION where
// it is let go, and every release ends with SB_ENDSCROLL.
void trackWindowScrollBar(HWND window, bool vertical, POINT screenPoint);

// ---- Frame and caption (frame_drawing.cpp, caption_drawing.cpp) ----

void drawFrame(HDC windowDC, const Window& w, const NonClientLayout& layout);
// Which caption box the mouse holds down, drawn pushed in.
enum class CaptionBox : uint8_t { None, Minimize, Maximize };
void drawCaption(HDC windowDC, const Window& w, const NonClientLayout& layout,
                 CaptionBox pressed = CaptionBox::None);

// ---- Minimised child windows (icon_title.cpp) ----

// A minimised child shows as its icon with its title under it, centred in a window of this size.
SIZE iconicWindowSize();
// The icon is the client area when the class has no icon (the window paints its own); with a class
// icon the layer draws it and the client area is empty. The title lies in the caption band below.
NonClientLayout iconicLayout(const Window& w, int windowWidth, int windowHeight);
// The icon and its title on the parent's background: the title in the caption colours while active.
void drawIconic(HDC windowDC, const Window& w);

// ---- Mouse on the frame and system commands (non_client_mouse.cpp, frame_tracking.cpp) ----

// What DefWindowProc does for presses on the frame, double clicks on the caption and the system
// commands of the frame (SC_MOVE, SC_SIZE, SC_VSCROLL, SC_HSCROLL); true when the message was one of them.
bool nonClientDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// Moving (hit HTCAPTION) or sizing (a sizing hit code) with the mouse from a screen point, or, with
// byKeyboard, with the arrow keys until Enter or Escape.
void trackMoveOrSize(HWND window, int hit, POINT screenPoint, bool byKeyboard);

} // namespace platform::user
