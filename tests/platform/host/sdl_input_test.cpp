// The desktop host's translations of keys, modifiers, typed text and click counts.
#include <gtest/gtest.h>

#include "platform/api/user.h"
#include "platform/host/sdl/sdl_driver.h"
#include "platform/host/windows1252.h"

namespace {

using namespace platform::host;

TEST(SdlKeys, VirtualKeysFollowTheLayoutWhereItIsLatinAndTheKeysPlaceElsewhere) {
    struct Case {
        SDL_Keycode key;
        SDL_Scancode scancode;
        bool numLock;
        UINT expected;
    } cases[] = {
        {SDLK_a, SDL_SCANCODE_A, false, 'A'},
        // AZERTY: the key at Q's place types a, and is A.
        {SDLK_a, SDL_SCANCODE_Q, false, 'A'},
        // A Cyrillic layout keeps the Latin letters of the keys' places, so Ctrl+C still copies.
        {0x0441, SDL_SCANCODE_C, false, 'C'},
        // AZERTY's top row types & and the like; the keys are still the digits.
        {SDLK_AMPERSAND, SDL_SCANCODE_1, false, '1'},
        {SDLK_0, SDL_SCANCODE_0, false, '0'},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, false, VK_OEM_MINUS},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, false, VK_OEM_7},
        // A layout's own letter on a punctuation key is named by the place.
        {0x00F6, SDL_SCANCODE_SEMICOLON, false, VK_OEM_1},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, false, VK_NEXT},
        {SDLK_RALT, SDL_SCANCODE_RALT, false, VK_MENU},
        {SDLK_F1, SDL_SCANCODE_F1, false, VK_F1},
        {SDLK_F12, SDL_SCANCODE_F12, false, VK_F12},
        {SDLK_F24, SDL_SCANCODE_F24, false, VK_F24},
        {SDLK_KP_8, SDL_SCANCODE_KP_8, true, VK_NUMPAD8},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, true, VK_NUMPAD0},
        {SDLK_KP_8, SDL_SCANCODE_KP_8, false, VK_UP},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, false, VK_CLEAR},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, false, VK_INSERT},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, true, VK_DECIMAL},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, false, VK_DELETE},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, false, VK_RETURN},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, false, VK_SUBTRACT},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, false, 0},
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        EXPECT_EQ(virtualKeyOf(c.key, c.scancode, c.numLock), c.expected);
    }
}

TEST(SdlKeys, RightAltIsAltGrWhichTheLayerKnowsAsCtrlAlt) {
    EXPECT_EQ(modifiersOf(KMOD_NONE), 0);
    EXPECT_EQ(modifiersOf(KMOD_LSHIFT | KMOD_NUM | KMOD_CAPS), ShiftDown);
    EXPECT_EQ(modifiersOf(KMOD_RCTRL), CtrlDown);
    EXPECT_EQ(modifiersOf(KMOD_LALT), AltDown);
    EXPECT_EQ(modifiersOf(KMOD_RALT), AltDown | CtrlDown);
    EXPECT_EQ(modifiersOf(KMOD_LSHIFT | KMOD_LCTRL | KMOD_LALT), ShiftDown | CtrlDown | AltDown);
}

TEST(SdlText, TypedTextKeepsWhatWindows1252CanShowAndNoControlCharacters) {
    EXPECT_EQ(typedCharacters("a"), "a");
    EXPECT_EQ(typedCharacters("\u00E9\u20AC\u201C"), "\xE9\x80\x93");
    EXPECT_EQ(typedCharacters("x\u4E00y"), "xy");
    EXPECT_EQ(typedCharacters("\t\r\x7F\u0081\u009D"), "");
    EXPECT_EQ(typedCharacters("\xC3"), "");
    EXPECT_EQ(typedCharacters(nullptr), "");
}

TEST(SdlText, DesktopTextReplacesWhatWindows1252CannotShow) {
    EXPECT_EQ(windows1252FromUtf8Replacing("caf\u00E9 \u4E00\u4E01\r\n", "?"), "caf\xE9 ??\r\n");
    // A cut sequence costs only its own bytes, not the character after it.
    EXPECT_EQ(windows1252FromUtf8Replacing("\xE2\x82"
                                           "A",
                                           "?"),
              "??A");
    EXPECT_EQ(windows1252FromUtf8Replacing("\xF0\x9F\x98\x80!", ""), "!");
}

TEST(SdlMouse, EverySecondClickOfASeriesIsADoubleClick) {
    const int expected[] = {1, 1, 2, 1, 2, 1};
    for (Uint8 clicks = 0; clicks < 6; ++clicks)
        EXPECT_EQ(clickCountOf(clicks), expected[clicks]) << int(clicks);
}

} // namespace
