// The desktop host's windows, their pixels, the clipboard and the start-up of SDL.
#include "platform/host/sdl/sdl_driver.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/api/look.h"
#include "platform/host/windows1252.h"

namespace platform::host {

namespace {

// Reports older than this many requests are no longer waited for.
constexpr size_t kAskedLimit = 64;

int widthOf(const RECT& r) {
    return std::max(1, static_cast<int>(r.right - r.left));
}
int heightOf(const RECT& r) {
    return std::max(1, static_cast<int>(r.bottom - r.top));
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

template <typename T> void remember(std::deque<T>& asked, T value) {
    asked.push_back(value);
    if (asked.size() > kAskedLimit) asked.pop_front();
}

// What a polished desktop program asks of SDL, which by default behaves as a game: plain true-colour
// windows as every toolkit makes them (SDL prefers DirectColor visuals for gamma ramps, whose colour maps
// only a window manager installs), window surfaces shown by the display server's own image calls rather
// than through an OpenGL texture (a renderer and its threads for every window of a text viewer), keep
// the screensaver and the compositor, let a click on an inactive window through, and keep running when
// the last window closes (the layer decides that).
void setDesktopHints() {
    setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Orvane Rova Varuer");
}

} // namespace

std::unique_ptr<Driver> createSdlDriver(std::string& error) {
    // SDL_VIDEODRIVER names a backend outright (the dummy one of tests among them). Otherwise a display
    // must be there: without one SDL would quietly fall back to drawing off the screen.
    bool named = isSet("SDL_VIDEODRIVER");
    if (!named && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        error = "no display is available (DISPLAY is not set); start the program with --headless to run it "
                "on a virtual screen";
        return nullptr;
    }
    setDesktopHints();
    std::string_view video = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    if (video.empty() || (!named && (video == "offscreen" || video == "dummy"))) {
        const char* display = std::getenv("DISPLAY");
        error = std::string("cannot open the display") +
                (display && *display ? std::string(" ") + display : "") +
                "; start the program with --headless to run it on a virtual screen";
        SDL_Quit();
        return nullptr;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        error = std::string("cannot read the size of the screen: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<SdlDriver>(usable);
}

SdlDriver::SdlDriver(const SDL_Rect& usableBounds) : usable_(usableBounds) {
    // The desktop's double clicks follow the layer's metrics: SDL measures the distance from the first
    // click, the metric is the size of the box around it.
    std::string radius = std::to_string(std::max(1, GetSystemMetrics(SM_CXDOUBLECLK) / 2));
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, radius.c_str());
    SDL_StartTextInput();
}

SdlDriver::~SdlDriver() {
    for (auto& [id, w] : windows_)
        SDL_DestroyWindow(w.sdl);
    for (SDL_Cursor* cursor : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
    if (beeper_) SDL_CloseAudioDevice(beeper_);
    SDL_Quit();
}

SIZE SdlDriver::screenSize() {
    return SIZE{coordinate(usable_.w), coordinate(usable_.h)};
}

SdlDriver::HostWindow* SdlDriver::find(WindowId window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

// A pop-up is a pop-up menu to the desktop: on X11 an override-redirect window, which the window manager
// neither places, decorates, lists nor focuses. A dialog is typed as one (SDL types only pop-ups of its own
// accord) and kept above its owner.
WindowId SdlDriver::createWindow(const RECT& screenRect, const char* title, WindowKind kind, WindowId owner) {
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (kind == WindowKind::Popup) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    if (kind == WindowKind::Dialog) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    std::string name = utf8FromWindows1252(title ? title : "");
    SDL_Window* sdl = SDL_CreateWindow(name.c_str(), screenRect.left + usable_.x, screenRect.top + usable_.y,
                                       widthOf(screenRect), heightOf(screenRect), flags);
    if (kind == WindowKind::Dialog) SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    if (!sdl) return 0;
    if (HostWindow* ownerWindow = find(owner); ownerWindow && kind == WindowKind::Dialog)
        SDL_SetWindowModalFor(sdl, ownerWindow->sdl);
    WindowId id = SDL_GetWindowID(sdl);
    HostWindow& w = windows_[id];
    w.sdl = sdl;
    w.rect = screenRect;
    w.kind = kind;
    return id;
}

void SdlDriver::destroyWindow(WindowId window) {
    HostWindow* w = find(window);
    if (!w) return;
    SDL_DestroyWindow(w->sdl);
    windows_.erase(window);
    if (focused_ == window) focused_ = 0;
    if (drop_ && drop_->window == window) drop_.reset();
    std::erase_if(pending_, [window](const Event& e) { return e.window == window; });
}

void SdlDriver::setWindowRect(WindowId window, const RECT& screenRect) {
    HostWindow* w = find(window);
    if (!w) return;
    if (screenRect.left != w->rect.left || screenRect.top != w->rect.top) {
        // The desktop reports the pointer relative to the window: what it has already sent was measured
        // from the old place and is taken in before the move (the move itself waits until the display
        // server has made it).
        takeQueuedEvents();
        remember(w->askedPositions, Pair{screenRect.left, screenRect.top});
        SDL_SetWindowPosition(w->sdl, screenRect.left + usable_.x, screenRect.top + usable_.y);
    }
    int width = widthOf(screenRect), height = heightOf(screenRect);
    if (width != widthOf(w->rect) || height != heightOf(w->rect)) {
        remember(w->askedSizes, Pair{width, height});
        SDL_SetWindowSize(w->sdl, width, height);
        w->framebufferStale = true;
    }
    w->rect = screenRect;
}

void SdlDriver::setWindowTitle(WindowId window, const char* title) {
    if (HostWindow* w = find(window))
        SDL_SetWindowTitle(w->sdl, utf8FromWindows1252(title ? title : "").c_str());
}

void SdlDriver::showWindow(WindowId window, bool visible) {
    HostWindow* w = find(window);
    if (!w) return;
    if (!visible) {
        SDL_HideWindow(w->sdl);
        return;
    }
    SDL_ShowWindow(w->sdl);
    if (w->minimized) {
        w->minimized = false;
        SDL_RestoreWindow(w->sdl);
    }
}

// The layer activates its own windows (a click, a dialog that opens), so the window takes the keyboard
// even where the desktop alone would only raise it. A pop-up only goes on top.
void SdlDriver::raiseWindow(WindowId window) {
    HostWindow* w = find(window);
    if (!w) return;
    if (w->minimized) {
        w->minimized = false;
        SDL_RestoreWindow(w->sdl);
    }
    SDL_RaiseWindow(w->sdl);
    if (w->kind != WindowKind::Popup && (SDL_GetWindowFlags(w->sdl) & SDL_WINDOW_SHOWN))
        SDL_SetWindowInputFocus(w->sdl);
}

void SdlDriver::minimizeWindow(WindowId window) {
    HostWindow* w = find(window);
    if (!w) return;
    w->minimized = true;
    SDL_MinimizeWindow(w->sdl);
}

void SdlDriver::present(WindowId window, const Surface& surface, const RECT& dirty) {
    HostWindow* w = find(window);
    if (!w) return;
    SDL_Surface* target = SDL_GetWindowSurface(w->sdl);
    if (!target) return;
    // A framebuffer made anew shows nothing of the surface yet, so it gets all of it.
    bool whole = w->framebufferStale;
    int left = whole ? 0 : std::max<int>(dirty.left, 0), top = whole ? 0 : std::max<int>(dirty.top, 0);
    int right = std::min({whole ? surface.width : dirty.right, surface.width, target->w});
    int bottom = std::min({whole ? surface.height : dirty.bottom, surface.height, target->h});
    if (left >= right || top >= bottom) return;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    auto* destination = static_cast<Uint8*>(target->pixels) + static_cast<ptrdiff_t>(top) * target->pitch +
                        static_cast<ptrdiff_t>(left) * target->format->BytesPerPixel;
    SDL_ConvertPixels(right - left, bottom - top, SDL_PIXELFORMAT_RGB888, surface.row(top) + left,
                      surface.width * static_cast<int>(sizeof(Pixel)), target->format->format, destination,
                      target->pitch);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_Rect shown{left, top, right - left, bottom - top};
    if (SDL_UpdateWindowSurfaceRects(w->sdl, &shown, 1) == 0) w->framebufferStale = false;
}

// The desktop's clipboard holds UTF-8; line ends go across as they are.
void SdlDriver::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(utf8FromWindows1252(text).c_str());
}

// Characters that Windows-1252 cannot show arrive as question marks, as the original's own conversion
// of other programs' text gives them.
std::optional<std::string> SdlDriver::clipboardText() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string converted = windows1252FromUtf8Replacing(text, "?");
    SDL_free(text);
    return converted;
}

} // namespace platform::host
