// The desktop host: each top-level window of the layer is one borderless SDL window at real screen
// coordinates, drawn from the layer's surface; SDL's input, window, clipboard and drop events become host
// events. startHost makes it when a display is available.
#pragma once

#include <SDL.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/host/host.h"
#include "platform/host/time_of_day.h"

namespace platform::host {

// None, with the reason, when no display can be opened.
std::unique_ptr<Driver> createSdlDriver(std::string& error);

// ---- Pure translations, shared by the driver and its tests ----

// The virtual key of a key; 0 for keys that have none. Letters, digits and punctuation follow the
// keyboard's layout where it types Latin characters and the key's place otherwise; the keypad's keys are
// digits with Num Lock on and the keys printed below them with it off.
UINT virtualKeyOf(SDL_Keycode key, SDL_Scancode scancode, bool numLock);
// The host's modifier bits of SDL's. The right Alt key is AltGr, which the layer knows as Ctrl+Alt.
uint8_t modifiersOf(Uint16 sdlModifiers);
// A desktop coordinate in the layer's 16-bit range.
int16_t coordinate(int value);
// The Windows-1252 characters that text input types: characters without a byte and control characters
// are left out.
std::string typedCharacters(const char* utf8);
// A desktop's click count as the host reports it: every second click of a series is a double click.
int clickCountOf(Uint8 sdlClicks);

class SdlDriver final : public Driver {
public:
    // SDL's video subsystem is initialised; the driver shuts SDL down when it goes.
    explicit SdlDriver(const SDL_Rect& usableBounds);
    ~SdlDriver() override;

    SIZE screenSize() override;
    WindowId createWindow(const RECT& screenRect, const char* title, WindowKind kind,
                          WindowId owner) override;
    void destroyWindow(WindowId window) override;
    void setWindowRect(WindowId window, const RECT& screenRect) override;
    void setWindowTitle(WindowId window, const char* title) override;
    void showWindow(WindowId window, bool visible) override;
    void raiseWindow(WindowId window) override;
    void minimizeWindow(WindowId window) override;
    void present(WindowId window, const Surface& surface, const RECT& dirty) override;
    bool waitEvent(Event& event, uint32_t timeoutMs) override;
    uint32_t now() override { return static_cast<uint32_t>(SDL_GetTicks64()); }
    SYSTEMTIME localTime() override { return systemLocalTime(); }
    void setClipboardText(const std::string& text) override;
    std::optional<std::string> clipboardText() override;
    void captureMouse(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }
    void setCursor(CursorShape shape) override;
    void beep() override;

private:
    using Pair = std::pair<int, int>;

    struct HostWindow {
        SDL_Window* sdl = nullptr;
        RECT rect{}; // in the layer's screen coordinates
        bool minimized = false;
        // The framebuffer was made anew (resized) and holds none of the surface yet.
        bool framebufferStale = true;
        // A pop-up leaves the keyboard where it is, even where the desktop hands it the focus.
        WindowKind kind = WindowKind::Ordinary;
        // Positions and sizes asked of the desktop whose reports are still to come: a report of one of
        // them is the layer's own doing and not passed back.
        std::deque<Pair> askedPositions;
        std::deque<Pair> askedSizes;
    };

    HostWindow* find(WindowId window);

    // ---- Events (sdl_events.cpp) ----
    // Translates every event SDL holds now.
    void takeQueuedEvents();
    void translate(const SDL_Event& e);
    void translateWindowEvent(const SDL_WindowEvent& e);
    void translateKey(const SDL_KeyboardEvent& e);
    void translateText(const SDL_TextInputEvent& e);
    void translateMouseMotion(const SDL_MouseMotionEvent& e);
    void translateMouseButton(const SDL_MouseButtonEvent& e);
    void translateWheel(const SDL_MouseWheelEvent& e);
    void translateDrop(const SDL_DropEvent& e);
    bool focusComesBackAtOnce();
    void focusGained(HostWindow& w, WindowId id);
    Pair screenPoint(const HostWindow& w, int x, int y) const;
    Pair pointerOnScreen() const;
    Event& queue(EventKind kind, WindowId window);

    SDL_Rect usable_;
    std::map<WindowId, HostWindow> windows_;
    std::deque<Event> pending_;
    // The files of the drop in progress, and the window it began on.
    std::optional<Event> drop_;
    uint8_t keyModifiers_ = 0; // as of the last key event, for the text that follows it
    Pair lastPointer_{INT32_MIN, INT32_MIN};
    // The window that has the keyboard as the layer sees it, 0 when none.
    WindowId focused_ = 0;
    float wheelRemainder_ = 0;

    // ---- Cursors and sound (sdl_cursors.cpp, sdl_beep.cpp) ----
    std::array<SDL_Cursor*, 10> cursors_{};
    SDL_AudioDeviceID beeper_ = 0;
    bool beeperFailed_ = false;
};

} // namespace platform::host
