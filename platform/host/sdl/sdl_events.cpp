// SDL's events as host events: input in the layer's screen coordinates and virtual keys, the desktop's
// doings with the windows, dropped files, and the end of the session (SDL turns SIGINT and SIGTERM into
// its quit event).
#include <algorithm>

#include "platform/host/sdl/sdl_driver.h"

namespace platform::host {

namespace {

constexpr uint32_t kWaitForever = UINT32_MAX;
// Short enough that input is taken without a delay anyone notices, long enough to leave the processor idle.
constexpr Uint64 kPollStepMs = 10;
constexpr int kWheelNotch = 120;

template <typename T, typename Same> bool takeAsked(std::deque<T>& asked, Same same) {
    for (auto it = asked.begin(); it != asked.end(); ++it) {
        if (!same(*it)) continue;
        asked.erase(asked.begin(), it + 1);
        return true;
    }
    return false;
}

int buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    default:
        return 0;
    }
}

} // namespace

// The wait polls SDL in short steps rather than blocking in SDL_WaitEvent: SDL's blocking wait wakes itself
// by sending an X event to one of the program's windows over a second connection to the display server,
// and when the layer destroys that window before the server has taken the event (a window closed by the
// key that ended the wait), the server reports a BadWindow error, which ends the program.
bool SdlDriver::waitEvent(Event& event, uint32_t timeoutMs) {
    const Uint64 deadline = SDL_GetTicks64() + timeoutMs;
    while (pending_.empty()) {
        SDL_Event e;
        if (SDL_PollEvent(&e)) {
            translate(e);
            continue;
        }
        Uint64 now = SDL_GetTicks64();
        if (timeoutMs != kWaitForever && now >= deadline) return false;
        Uint64 left = timeoutMs == kWaitForever ? kPollStepMs : deadline - now;
        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(left, kPollStepMs)));
    }
    event = std::move(pending_.front());
    pending_.pop_front();
    return true;
}

Event& SdlDriver::queue(EventKind kind, WindowId window) {
    Event& e = pending_.emplace_back();
    e.kind = kind;
    e.window = window;
    return e;
}

void SdlDriver::takeQueuedEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        translate(e);
}

void SdlDriver::translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        queue(EventKind::Quit, 0);
        break;
    case SDL_WINDOWEVENT:
        translateWindowEvent(e.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        translateKey(e.key);
        break;
    case SDL_TEXTINPUT:
        translateText(e.text);
        break;
    case SDL_MOUSEMOTION:
        translateMouseMotion(e.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        translateMouseButton(e.button);
        break;
    case SDL_MOUSEWHEEL:
        translateWheel(e.wheel);
        break;
    case SDL_DROPBEGIN:
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
    case SDL_DROPCOMPLETE:
        translateDrop(e.drop);
        break;
    default:
        break;
    }
}

// Focus that moves between two of the program's windows is no loss to another program: SDL reports the
// loss and the gain together.
bool SdlDriver::focusComesBackAtOnce() {
    SDL_Event ahead[16];
    int count = SDL_PeepEvents(ahead, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i)
        if (ahead[i].window.event == SDL_WINDOWEVENT_FOCUS_GAINED && find(ahead[i].window.windowID))
            return true;
    return false;
}

// A pop-up that the desktop gave the keyboard anyway (where the focus follows the pointer, as on a display
// without a window manager whose focus went back to the root) hands it back to the window that had it: a
// menu or a drop-down list leaves the focus and the activation where they are.
void SdlDriver::focusGained(HostWindow& w, WindowId id) {
    if (w.kind == WindowKind::Popup) {
        if (HostWindow* had = find(focused_); had && had != &w) SDL_SetWindowInputFocus(had->sdl);
        return;
    }
    focused_ = id;
    queue(EventKind::Activated, id);
}

void SdlDriver::translateWindowEvent(const SDL_WindowEvent& e) {
    HostWindow* w = find(e.windowID);
    if (!w) return;
    WindowId id = e.windowID;
    switch (e.event) {
    case SDL_WINDOWEVENT_MOVED: {
        Pair at{e.data1 - usable_.x, e.data2 - usable_.y};
        if (takeAsked(w->askedPositions, [&](Pair p) { return p == at; })) break;
        if (at == Pair{w->rect.left, w->rect.top}) break;
        int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
        w->rect = RECT{coordinate(at.first), coordinate(at.second), coordinate(at.first + width),
                       coordinate(at.second + height)};
        Event& moved = queue(EventKind::Moved, id);
        moved.x = at.first;
        moved.y = at.second;
        break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        w->framebufferStale = true;
        Pair size{e.data1, e.data2};
        if (takeAsked(w->askedSizes, [&](Pair s) { return s == size; })) break;
        if (size == Pair{w->rect.right - w->rect.left, w->rect.bottom - w->rect.top}) break;
        w->rect.right = coordinate(w->rect.left + size.first);
        w->rect.bottom = coordinate(w->rect.top + size.second);
        Event& resized = queue(EventKind::Resized, id);
        resized.width = size.first;
        resized.height = size.second;
        break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
        queue(EventKind::Exposed, id);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!w->minimized) queue(EventKind::Minimized, id);
        w->minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (w->minimized) queue(EventKind::Restored, id);
        w->minimized = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusGained(*w, id);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (!focusComesBackAtOnce()) queue(EventKind::Deactivated, id);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        queue(EventKind::CloseRequested, id);
        break;
    default:
        break;
    }
}

void SdlDriver::translateKey(const SDL_KeyboardEvent& e) {
    keyModifiers_ = modifiersOf(e.keysym.mod);
    UINT key = virtualKeyOf(e.keysym.sym, e.keysym.scancode, (e.keysym.mod & KMOD_NUM) != 0);
    if (!key) return;
    Event& k = queue(e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp, e.windowID);
    k.virtualKey = key;
    k.modifiers = keyModifiers_;
    k.repeat = e.repeat != 0;
}

// Alt chords type no characters: the layer makes their WM_SYSCHAR from the keys. AltGr, which is Ctrl+Alt,
// types the characters of the layout's third level.
void SdlDriver::translateText(const SDL_TextInputEvent& e) {
    if ((keyModifiers_ & AltDown) && !(keyModifiers_ & CtrlDown)) return;
    for (char c : typedCharacters(e.text)) {
        Event& typed = queue(EventKind::Char, e.windowID);
        typed.character = c;
        typed.modifiers = keyModifiers_;
    }
}

SdlDriver::Pair SdlDriver::screenPoint(const HostWindow& w, int x, int y) const {
    return Pair{w.rect.left + x, w.rect.top + y};
}

SdlDriver::Pair SdlDriver::pointerOnScreen() const {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    return Pair{x - usable_.x, y - usable_.y};
}

// FIXME: motions still on their way from the display server when the layer moves the window under the
// pointer are measured from its old place (SDL 2 passes on neither the screen position that X11 events
// carry nor a reliable pointer query), so a fast drag can lag or jump by a step until the pointer rests.
void SdlDriver::translateMouseMotion(const SDL_MouseMotionEvent& e) {
    HostWindow* w = find(e.windowID);
    if (!w) return;
    Pair at = screenPoint(*w, e.x, e.y);
    if (at == lastPointer_) return;
    lastPointer_ = at;
    Event& moved = queue(EventKind::MouseMove, e.windowID);
    moved.x = at.first;
    moved.y = at.second;
    moved.modifiers = modifiersOf(SDL_GetModState());
}

void SdlDriver::translateMouseButton(const SDL_MouseButtonEvent& e) {
    HostWindow* w = find(e.windowID);
    int button = buttonOf(e.button);
    if (!w || !button) return;
    Pair at = screenPoint(*w, e.x, e.y);
    lastPointer_ = at;
    Event& b = queue(e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp, e.windowID);
    b.x = at.first;
    b.y = at.second;
    b.button = button;
    b.clicks = e.type == SDL_MOUSEBUTTONDOWN ? clickCountOf(e.clicks) : 1;
    b.modifiers = modifiersOf(SDL_GetModState());
}

// Fine-grained wheels and touchpads scroll in parts of a notch; the parts add up to whole notches, which
// is what programs of the original's time count in.
void SdlDriver::translateWheel(const SDL_MouseWheelEvent& e) {
    HostWindow* w = find(e.windowID);
    if (!w) return;
    float notches = e.preciseY * (e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
    wheelRemainder_ += notches * kWheelNotch;
    int delta = static_cast<int>(wheelRemainder_ / kWheelNotch) * kWheelNotch;
    if (delta == 0) return;
    wheelRemainder_ -= static_cast<float>(delta);
    Pair at = screenPoint(*w, e.mouseX, e.mouseY);
    Event& wheel = queue(EventKind::MouseWheel, e.windowID);
    wheel.x = at.first;
    wheel.y = at.second;
    wheel.wheelDelta = delta;
    wheel.modifiers = modifiersOf(SDL_GetModState());
}

// One drop of several files arrives file by file between its beginning and its end; the layer hears it
// once, with every file, at the pointer's place. File names stay the bytes the file system knows them by,
// so that they open.
void SdlDriver::translateDrop(const SDL_DropEvent& e) {
    if (e.type == SDL_DROPFILE || e.type == SDL_DROPTEXT) {
        std::string file = e.file ? e.file : "";
        SDL_free(e.file);
        if (e.type == SDL_DROPTEXT || file.empty()) return;
        if (!drop_) {
            drop_.emplace();
            drop_->window = e.windowID;
        }
        drop_->files.push_back(std::move(file));
        return;
    }
    if (e.type == SDL_DROPBEGIN) {
        drop_.emplace();
        drop_->window = e.windowID;
        return;
    }
    if (!drop_) return;
    Event dropped = std::move(*drop_);
    drop_.reset();
    if (dropped.files.empty() || !find(dropped.window)) return;
    dropped.kind = EventKind::DropFiles;
    // The pointer's place as the desktop last reported it can be stale while another program drags, but
    // the drop is on this window: the point is kept inside it.
    const RECT& r = find(dropped.window)->rect;
    Pair at = pointerOnScreen();
    dropped.x = std::clamp(at.first, static_cast<int>(r.left), std::max<int>(r.left, r.right - 1));
    dropped.y = std::clamp(at.second, static_cast<int>(r.top), std::max<int>(r.top, r.bottom - 1));
    pending_.push_back(std::move(dropped));
}

} // namespace platform::host
