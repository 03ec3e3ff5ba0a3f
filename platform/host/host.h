// The host: the one small driver interface behind which the layer meets the outside world (surfaces shown
// on a screen, input events, the clipboard, the screen's size, the clock and the time of day). Two
// implementations exist: sdl/ (the real desktop) and headless/ (a virtual screen with a virtual clock, a
// pure driver whose input is attached to it through VirtualDesktop below). Nothing else in the layer knows
// which one runs: the start-up (platform/startup, the calls of platform/api/startup.h) chooses one and, on
// the headless host, attaches the script driver of platform/automation, which drives the program through
// the window API as a user would and reaches the host through this header alone. The host is the bottom of
// the layer: it includes neither the window manager nor the parts above it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/kernel.h"
#include "platform/api/startup.h"
#include "platform/api/types.h"

namespace platform::host {

// 0x00RRGGBB, the same layout in every surface.
using Pixel = uint32_t;

inline Pixel pixelFromColor(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}
inline COLORREF colorFromPixel(Pixel p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// A run of text as TextOut drew it, in surface coordinates. The headless host reports the runs that are
// still visible: what a clip or later drawing leaves of a run is the run's visible part, the characters of
// which some of the cell can still be seen.
struct TextRun {
    RECT rect; // the bounds of what is visible
    std::string text;
    // Where each character's cell begins and where the last one ends, in surface x coordinates: one more
    // than the characters. Empty when not known; such a run is not cut but goes whole when drawn over.
    std::vector<int> edges;

    TextRun moved(int dx, int dy) const;
    // The part of the run between the two x coordinates, with the characters seen there; none when no
    // character is.
    std::optional<TextRun> cut(int left, int right) const;
};

// The pixels of one top-level window (its whole window rectangle, non-client area included) or of a
// memory bitmap, with the record of the text drawn on it.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    std::vector<TextRun> textRuns;
    // What was drawn since the window manager last presented the surface (empty when nothing).
    RECT dirty{0, 0, 0, 0};

    void resize(int w, int h);
    Pixel* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    // Something was drawn over the rectangle: a run it covers from top to bottom keeps the parts to either
    // side, one it covers otherwise goes.
    void coverText(const RECT& r);
    // Records the run as shown within the rectangle, over what was there.
    void addText(const RECT& r, std::string text, std::vector<int> edges = {});
    // Every drawing operation marks what it touched; the window manager presents it and clears it.
    void markDirty(const RECT& r);
    RECT takeDirty();
};

using WindowId = uint32_t; // 0 = none

// What a top-level window is to the desktop. An ordinary window (a frame) is one the user switches to
// from the task bar; a dialog is kept above its owner; a pop-up (a menu, a combo box's drop-down list)
// lies exactly where it is put, undecorated, outside the task bar, and never takes the keyboard.
enum class WindowKind : uint8_t { Ordinary, Dialog, Popup };

enum class EventKind : uint8_t {
    Quit,          // the user or the system asks the program to end (SIGTERM, the script's end)
    KeyDown,       // virtualKey, modifiers, repeat
    KeyUp,         // virtualKey, modifiers
    Char,          // character: a printable Windows-1252 byte typed; control characters are not sent, the
                   // layer's TranslateMessage makes them from the keys
    MouseMove,     // x, y (screen), modifiers
    MouseDown,     // x, y, button, clicks (2 for a double click as the desktop reports it), modifiers
    MouseUp,       // x, y, button, modifiers
    MouseWheel,    // x, y, wheelDelta (positive away from the user, 120 a notch)
    DropFiles,     // window, x, y (screen), files
    Moved,         // window, x, y: the desktop moved the window
    Resized,       // window, width, height: the desktop resized the window
    Activated,     // window: the desktop gave the window the focus
    Deactivated,   // window: the window lost the focus to another program
    Exposed,       // window: the desktop needs the window presented again
    Minimized,     // window: the desktop minimised it
    Restored,      // window: the desktop restored it from minimised or maximised
    CloseRequested // window: the desktop's close request (its own close button, a window manager)
};

enum Modifier : uint8_t { ShiftDown = 1, CtrlDown = 2, AltDown = 4 };

struct Event {
    EventKind kind = EventKind::Quit;
    WindowId window = 0;
    int x = 0;
    int y = 0;
    int button = 0; // 1 left, 2 right, 3 middle
    int clicks = 1;
    UINT virtualKey = 0; // a VK_ code
    uint8_t modifiers = 0;
    bool repeat = false;
    int wheelDelta = 0;
    char character = 0;
    int width = 0;
    int height = 0;
    std::vector<std::string> files;
};

enum class CursorShape : uint8_t {
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeAll,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual SIZE screenSize() = 0;

    // Top-level windows, at real screen coordinates. A new window is hidden. The owner (0 for none) is
    // the host window a dialog or pop-up belongs to.
    virtual WindowId createWindow(const RECT& screenRect, const char* title,
                                  WindowKind kind = WindowKind::Ordinary, WindowId owner = 0) = 0;
    virtual void destroyWindow(WindowId window) = 0;
    virtual void setWindowRect(WindowId window, const RECT& screenRect) = 0;
    virtual void setWindowTitle(WindowId window, const char* title) = 0;
    virtual void showWindow(WindowId window, bool visible) = 0;
    // Puts the window on top of the others and gives it the keyboard focus.
    virtual void raiseWindow(WindowId window) = 0;
    virtual void minimizeWindow(WindowId window) = 0;

    // Shows the dirty rectangle (surface coordinates) of the window's surface; the surface is the whole
    // window rectangle.
    virtual void present(WindowId window, const Surface& surface, const RECT& dirty) = 0;

    // Waits at most timeoutMs for the next event (0 polls). False when none came in time.
    virtual bool waitEvent(Event& event, uint32_t timeoutMs) = 0;
    // Milliseconds since the host started; on the headless host a virtual clock.
    virtual uint32_t now() = 0;
    // The time of day in the user's time zone, as GetLocalTime answers it: the system's on the desktop,
    // the virtual clock's on the headless host.
    virtual SYSTEMTIME localTime() = 0;

    // The clipboard's text as Windows-1252 bytes; the desktop host converts to and from the desktop's text.
    virtual void setClipboardText(const std::string& text) = 0;
    virtual std::optional<std::string> clipboardText() = 0;

    virtual void captureMouse(bool on) = 0;
    virtual void setCursor(CursorShape shape) = 0;
    virtual void beep() = 0;
};

// The running host's driver; the layer calls it from its one thread.
Driver& driver();
bool hasDriver();
void installDriver(std::unique_ptr<Driver> driver);
void removeDriver();

// A top-level window that the headless host's screen shows, with the text runs visible on it (in window
// coordinates).
struct ShownWindow {
    WindowId id = 0;
    RECT rect{};
    std::string title;
    std::vector<TextRun> textRuns;
};

// What feeds the headless host its input (the script driver): asked for the program's next event at each
// of its waits.
class DesktopInput {
public:
    virtual ~DesktopInput() = default;
    // The next event for the program, or false when the clock moved to the timeout (or the input gave the
    // program work of its own) without an event.
    virtual bool next(Event& event, uint32_t timeoutMs) = 0;
    // The program is to end now, as when the session ends: the input drops what it has not handed over,
    // and each following wait answers the quit event.
    virtual void quitNow() = 0;
};

// The headless host: a driver whose screen and clock are virtual. Besides the driver's calls it offers what
// its input needs: moving the clock, finding the windows that events go to, and reading the screen back,
// as windows with their text and as a screenshot.
class VirtualDesktop : public Driver {
public:
    // The input from now on, owned by the host; without one, no event comes.
    virtual void setInput(std::unique_ptr<DesktopInput> input) = 0;
    virtual void advanceClock(uint32_t milliseconds) = 0;
    // The window that has the keyboard, 0 when none is shown.
    virtual WindowId keyboardWindow() const = 0;
    // The topmost shown window at a screen point, or 0 for the desktop.
    virtual WindowId windowAt(int x, int y) const = 0;
    // The id the next window will get; ids only grow, so a window of this id or above was made since.
    virtual WindowId nextWindowId() const = 0;
    // The shown top-level windows, top first.
    virtual std::vector<ShownWindow> shownWindows() const = 0;
    // Writes the screen as a user sees it as a PNG file. False, with the reason, when it cannot.
    virtual bool writeScreenshot(const std::string& path, std::string& error) const = 0;
};

} // namespace platform::host
