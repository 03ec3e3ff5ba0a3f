// The desktop host's driver on SDL's dummy video backend: what it presents into a window's framebuffer,
// and the host events it makes of SDL events as the desktop would send them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/host/sdl/sdl_driver.h"

namespace {

using namespace platform::host;

// Drives the real driver with SDL's dummy backend, so no desktop is needed. Tests push SDL events
// into SDL's own queue, as a desktop would, and read back through drain what the driver makes of
// them. Every test starts with one shown window at 100,50, 40 wide and 30 high, and an empty
// queue; later numbers rest on that rectangle.
class SdlDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the driver is created, because SDL picks its video backend when video
        // is initialised.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        driver_ = createSdlDriver(error);
        ASSERT_TRUE(driver_) << error;
        window_ = driver_->createWindow(RECT{100, 50, 140, 80}, "Test");
        ASSERT_NE(window_, 0u);
        driver_->showWindow(window_, true);
        // Creating and showing the window can queue events of its own, which would otherwise be
        // counted among a test's.
        drain();
    }
    void TearDown() override {
        // The driver goes before the variable is unset, so it lives wholly under the dummy
        // backend.
        driver_.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // A timeout of 0 polls, so this takes what is waiting and returns at the first call that has
    // nothing to give.
    std::vector<Event> drain() {
        std::vector<Event> events;
        Event e;
        while (driver_->waitEvent(e, 0))
            events.push_back(e);
        return events;
    }

    // What data1 and data2 mean depends on the kind: the position for a move, width and height for
    // a change of size. Other kinds leave them 0.
    void pushWindowEvent(Uint8 kind, WindowId window, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        e.window.windowID = window;
        e.window.data1 = data1;
        e.window.data2 = data2;
        SDL_PushEvent(&e);
    }

    void pushKey(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 modifiers) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = window_;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scancode;
        // The modifiers travel in the event itself; SDL's global keyboard state is not touched by
        // pushing it.
        e.key.keysym.mod = modifiers;
        SDL_PushEvent(&e);
    }

    void pushText(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = window_;
        // The event holds its text in a small fixed array, so a longer text would be cut here,
        // with its terminator kept.
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        SDL_PushEvent(&e);
    }

    void pushDrop(Uint32 type, const char* file = nullptr) {
        SDL_Event e{};
        e.type = type;
        e.drop.windowID = window_;
        // SDL 2 leaves the file string of a drop event to the receiver, who releases it with
        // SDL_free, so it has to be a copy from SDL's allocator and not a literal. The begin and
        // complete events carry none.
        e.drop.file = file ? SDL_strdup(file) : nullptr;
        SDL_PushEvent(&e);
    }

    static Surface surfaceOf(int width, int height, Pixel color) {
        Surface s;
        s.resize(width, height);
        std::fill(s.pixels.begin(), s.pixels.end(), color);
        return s;
    }

    // Reads what was really presented, as 0xRRGGBB whatever the order of the channels in the
    // framebuffer. The surface is fetched anew on each call because a resize makes the earlier one
    // invalid.
    Pixel framebufferPixel(int x, int y) {
        SDL_Window* sdl = SDL_GetWindowFromID(window_);
        SDL_Surface* target = SDL_GetWindowSurface(sdl);
        // The pitch is in bytes and a pixel takes four, so with a pitch of 160 the pixel 39,29 is
        // at index 29 * 160 / 4 + 39 = 1199. This holds for 32-bit framebuffers.
        Uint32 raw = static_cast<Uint32*>(target->pixels)[y * target->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(raw, target->format, &r, &g, &b);
        return Pixel{r} << 16 | Pixel{g} << 8 | b;
    }

    std::unique_ptr<Driver> driver_;
    WindowId window_ = 0;
};

TEST_F(SdlDriverTest, PresentsOnlyTheDirtyRectangleOnceTheFramebufferHoldsTheSurface) {
    driver_->present(window_, surfaceOf(40, 30, 0xFF0000), RECT{0, 0, 1, 1});
    EXPECT_EQ(framebufferPixel(39, 29), 0xFF0000u) << "a new framebuffer gets the whole surface";

    // Right and bottom edges are outside the rectangle: 19,14 is the last green pixel, while
    // column 20 and row 15 keep the red of the first present.
    driver_->present(window_, surfaceOf(40, 30, 0x00FF00), RECT{10, 5, 20, 15});
    EXPECT_EQ(framebufferPixel(10, 5), 0x00FF00u);
    EXPECT_EQ(framebufferPixel(19, 14), 0x00FF00u);
    EXPECT_EQ(framebufferPixel(20, 14), 0xFF0000u);
    EXPECT_EQ(framebufferPixel(9, 5), 0xFF0000u);
    EXPECT_EQ(framebufferPixel(10, 15), 0xFF0000u);

    // A dirty rectangle beyond the surface is clipped to it.
    driver_->present(window_, surfaceOf(40, 30, 0x0000FF), RECT{-5, -5, 300, 2});
    // Clipping leaves rows 0 and 1 over the full width, as the bottom edge is 2; row 2 is still
    // red.
    EXPECT_EQ(framebufferPixel(0, 0), 0x0000FFu);
    EXPECT_EQ(framebufferPixel(39, 1), 0x0000FFu);
    EXPECT_EQ(framebufferPixel(39, 2), 0xFF0000u);

    // After a resize the framebuffer is new and gets the whole surface again.
    driver_->setWindowRect(window_, RECT{100, 50, 160, 90});
    driver_->present(window_, surfaceOf(60, 40, 0x123456), RECT{0, 0, 1, 1});
    EXPECT_EQ(framebufferPixel(59, 39), 0x123456u);
}

TEST_F(SdlDriverTest, TheLayersOwnMovesAreNotReportedBackButTheDesktopsAre) {
    driver_->setWindowRect(window_, RECT{200, 150, 260, 200});
    // These repeat exactly the rectangle just set, 60 by 50 at 200,150, as a desktop does to
    // confirm it, and give no events. The pair further down differs from it and is reported.
    pushWindowEvent(SDL_WINDOWEVENT_MOVED, window_, 200, 150);
    pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, window_, 60, 50);
    EXPECT_TRUE(drain().empty());

    pushWindowEvent(SDL_WINDOWEVENT_MOVED, window_, 10, 20);
    pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, window_, 300, 200);
    auto events = drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, EventKind::Moved);
    EXPECT_EQ(events[0].window, window_);
    EXPECT_EQ(std::make_pair(events[0].x, events[0].y), std::make_pair(10, 20));
    EXPECT_EQ(events[1].kind, EventKind::Resized);
    EXPECT_EQ(std::make_pair(events[1].width, events[1].height), std::make_pair(300, 200));
}

TEST_F(SdlDriverTest, WindowEventsOfTheDesktop) {
    WindowId other = driver_->createWindow(RECT{0, 0, 10, 10}, "Other");
    WindowId popup = driver_->createWindow(RECT{20, 20, 40, 40}, "", WindowKind::Popup, window_);
    driver_->showWindow(other, true);
    driver_->showWindow(popup, true);
    // The order matters: other is raised last and the cases start from there. They run on one
    // driver, so the focus and minimised state left by one case carries into the next, and
    // reordering them can change the results.
    driver_->raiseWindow(window_);
    driver_->raiseWindow(popup);
    driver_->raiseWindow(other);
    drain();
    struct Case {
        std::vector<std::pair<Uint8, WindowId>> pushed;
        std::vector<std::pair<EventKind, WindowId>> expected;
    } cases[] = {
        {{{SDL_WINDOWEVENT_CLOSE, window_}}, {{EventKind::CloseRequested, window_}}},
        {{{SDL_WINDOWEVENT_EXPOSED, window_}}, {{EventKind::Exposed, window_}}},
        {{{SDL_WINDOWEVENT_MINIMIZED, window_}, {SDL_WINDOWEVENT_RESTORED, window_}},
         {{EventKind::Minimized, window_}, {EventKind::Restored, window_}}},
        // Restored from maximised by the desktop: nothing was minimised.
        {{{SDL_WINDOWEVENT_RESTORED, window_}}, {}},
        // Focus that moves to another window of the program is not lost to another program.
        {{{SDL_WINDOWEVENT_FOCUS_LOST, window_}, {SDL_WINDOWEVENT_FOCUS_GAINED, other}},
         {{EventKind::Activated, other}}},
        {{{SDL_WINDOWEVENT_FOCUS_LOST, other}}, {{EventKind::Deactivated, other}}},
        // A pop-up does not take the activation when the desktop gives it the keyboard.
        {{{SDL_WINDOWEVENT_FOCUS_GAINED, other},
          {SDL_WINDOWEVENT_FOCUS_LOST, other},
          {SDL_WINDOWEVENT_FOCUS_GAINED, popup}},
         {{EventKind::Activated, other}}},
        // Events of windows that are gone or not the layer's are dropped.
        {{{SDL_WINDOWEVENT_CLOSE, 9999}}, {}},
    };
    for (const Case& c : cases) {
        // All events of a case are queued before any is read, so the driver can see a focus gain
        // that follows a loss and tell a change of window from a loss to another program.
        for (auto [kind, window] : c.pushed)
            pushWindowEvent(kind, window);
        auto events = drain();
        std::vector<std::pair<EventKind, WindowId>> got;
        for (const Event& e : events)
            got.emplace_back(e.kind, e.window);
        // The distance from the start of the array is the index of the case.
        EXPECT_EQ(got, c.expected) << "case " << (&c - cases);
    }
}

TEST_F(SdlDriverTest, PopUpsAreMenusOutsideTheTaskBarAndOtherWindowsAreNot) {
    constexpr Uint32 popupFlags = SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    struct Case {
        WindowKind kind;
        Uint32 flags;
    } cases[] = {{WindowKind::Ordinary, 0}, {WindowKind::Dialog, 0}, {WindowKind::Popup, popupFlags}};
    for (const Case& c : cases) {
        // The windows are not shown, which is why each is expected to be hidden. All three kinds
        // get the same owner and differ in the kind alone.
        WindowId id = driver_->createWindow(RECT{10, 10, 50, 30}, "w", c.kind, window_);
        ASSERT_NE(id, 0u);
        Uint32 flags = SDL_GetWindowFlags(SDL_GetWindowFromID(id));
        // Masked to the two pop-up flags, so that others, such as borderless and hidden, do not
        // disturb the comparison.
        EXPECT_EQ(flags & popupFlags, c.flags) << "kind " << static_cast<int>(c.kind);
        EXPECT_TRUE(flags & SDL_WINDOW_BORDERLESS);
        EXPECT_TRUE(flags & SDL_WINDOW_HIDDEN);
    }
}

TEST_F(SdlDriverTest, TextArrivesAsCharactersButNotForAltChords) {
    pushKey(SDL_KEYDOWN, SDLK_e, SDL_SCANCODE_E, KMOD_NONE);
    pushText("\u00E9\u4E00\u20AC");
    pushKey(SDL_KEYDOWN, SDLK_f, SDL_SCANCODE_F, KMOD_LALT);
    pushText("f");
    pushKey(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_RALT);
    pushText("@");
    std::string typed;
    std::vector<uint8_t> keyModifiers;
    for (const Event& e : drain()) {
        EXPECT_EQ(e.window, window_);
        if (e.kind == EventKind::Char) typed += e.character;
        if (e.kind == EventKind::KeyDown) keyModifiers.push_back(e.modifiers);
    }
    // From the first text é becomes 0xE9 and the euro sign 0x80, while the Chinese character is
    // dropped. The f typed with left Alt is a chord and gives no character. The @ stays, because
    // right Alt is AltGr, which types characters and is reported as Ctrl and Alt together.
    EXPECT_EQ(typed, "\xE9\x80@");
    EXPECT_EQ(keyModifiers, (std::vector<uint8_t>{0, AltDown, AltDown | CtrlDown}));
}

TEST_F(SdlDriverTest, OneDropOfSeveralFilesIsOneEventWithEveryFile) {
    pushDrop(SDL_DROPBEGIN);
    pushDrop(SDL_DROPFILE, "/tmp/a b.txt");
    pushDrop(SDL_DROPTEXT, "dragged text");
    pushDrop(SDL_DROPFILE, "/tmp/caf\xC3\xA9.txt");
    pushDrop(SDL_DROPCOMPLETE);
    // A drop of only text gives no event.
    pushDrop(SDL_DROPBEGIN);
    pushDrop(SDL_DROPTEXT, "more text");
    pushDrop(SDL_DROPCOMPLETE);
    auto events = drain();
    // The files between begin and complete are gathered into one event, and the dragged text among
    // them is skipped without ending the drop.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::DropFiles);
    EXPECT_EQ(events[0].window, window_);
    // The drop is on this window whatever the desktop last said of the pointer.
    EXPECT_TRUE(events[0].x >= 100 && events[0].x < 140 && events[0].y >= 50 && events[0].y < 80)
        << events[0].x << "," << events[0].y;
    // File names keep the file system's bytes so that they open.
    EXPECT_EQ(events[0].files, (std::vector<std::string>{"/tmp/a b.txt", "/tmp/caf\xC3\xA9.txt"}));
}

TEST_F(SdlDriverTest, WheelPartsOfANotchAddUp) {
    auto wheel = [&](float notches, Uint32 direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = window_;
        // The fraction of a notch goes in preciseY; the whole-number field stays 0.
        e.wheel.preciseY = notches;
        e.wheel.direction = direction;
        e.wheel.mouseX = 5;
        e.wheel.mouseY = 7;
        SDL_PushEvent(&e);
    };
    wheel(0.5f, SDL_MOUSEWHEEL_NORMAL);
    EXPECT_TRUE(drain().empty());
    wheel(0.5f, SDL_MOUSEWHEEL_NORMAL);
    wheel(1.0f, SDL_MOUSEWHEEL_FLIPPED);
    auto events = drain();
    ASSERT_EQ(events.size(), 2u);
    // Two halves make one notch, which is 120. The flipped direction turns the sign, so a full
    // notch of 1.0 gives -120 and no remainder of the earlier halves shows in it.
    EXPECT_EQ(events[0].wheelDelta, 120);
    // SDL gives the pointer relative to the window and the host event has it on the screen: 100 +
    // 5 and 50 + 7.
    EXPECT_EQ(std::make_pair(events[0].x, events[0].y), std::make_pair(105, 57));
    EXPECT_EQ(events[1].wheelDelta, -120);
}

TEST_F(SdlDriverTest, ClipboardTextIsUtf8OnTheDesktopAndWindows1252InTheLayer) {
    driver_->setClipboardText("caf\xE9 \x80\r\n");
    char* desktop = SDL_GetClipboardText();
    EXPECT_STREQ(desktop, "caf\u00E9 \u20AC\r\n");
    // SDL hands out a copy of the clipboard text that the caller has to release.
    SDL_free(desktop);

    SDL_SetClipboardText("\u201Cq\u201D \u4E00");
    // The curly quotes have Windows-1252 bytes, 0x93 and 0x94. The Chinese character has none and
    // becomes a question mark, where typed text would drop it.
    EXPECT_EQ(driver_->clipboardText(), std::optional<std::string>("\x93q\x94 ?"));
    SDL_SetClipboardText("");
    // An empty clipboard reads as no text, not as an empty string.
    EXPECT_EQ(driver_->clipboardText(), std::nullopt);
}

TEST_F(SdlDriverTest, WaitingWithNothingToComeEndsAtTheTimeout) {
    Event e;
    // With an empty queue the call returns false after its timeout; the same call returns true
    // once a quit is waiting, so false means that nothing came.
    EXPECT_FALSE(driver_->waitEvent(e, 30));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ASSERT_TRUE(driver_->waitEvent(e, 30));
    EXPECT_EQ(e.kind, EventKind::Quit);
}

} // namespace
