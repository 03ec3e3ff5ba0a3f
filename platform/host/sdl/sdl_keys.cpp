// Keys, modifiers, typed text and click counts of SDL in the host's terms.
#include <algorithm>

#include "platform/api/user.h"
#include "platform/host/sdl/sdl_driver.h"
#include "platform/host/windows1252.h"

namespace platform::host {

namespace {

// Several `sdl` codes may share one `key`; virtualKeyOf scans a table from the top and takes the
// first match.
struct KeyPair {
    SDL_Keycode sdl;
    UINT key;
};

// Left and right Shift, Ctrl and Alt share one virtual key each, so the side is lost here.
constexpr KeyPair namedKeys[] = {
    {SDLK_RETURN, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_HOME, VK_HOME},
    {SDLK_END, VK_END},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_HELP, VK_HELP},
    {SDLK_SELECT, VK_SELECT},
    {SDLK_EXECUTE, VK_EXECUTE},
    {SDLK_CANCEL, VK_CANCEL},
    {SDLK_CLEAR, VK_CLEAR},
};

// Matched on the keycode, that is, on what the layout types; punctuationPlaces gets its turn only
// when nothing matched by keycode.
constexpr KeyPair punctuationKeys[] = {
    {SDLK_SEMICOLON, VK_OEM_1},    {SDLK_EQUALS, VK_OEM_PLUS},   {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},    {SDLK_PERIOD, VK_OEM_PERIOD}, {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},    {SDLK_LEFTBRACKET, VK_OEM_4}, {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6}, {SDLK_QUOTE, VK_OEM_7},
};

struct ScancodePair {
    SDL_Scancode scancode;
    UINT key;
};

// Where the layout types no Latin punctuation on a key, its place on a US keyboard names it.
constexpr ScancodePair punctuationPlaces[] = {
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},   {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},   {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD}, {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},       {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},   {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},  {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_5},
};

// The keypad's digit keys from 1 to 9 and 0, with Num Lock off.
constexpr UINT keypadNavigation[] = {VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,  VK_CLEAR,
                                     VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR, VK_INSERT};

// Decides by scancode alone; an empty result sends virtualKeyOf on to its other rules.
std::optional<UINT> keypadKey(SDL_Scancode scancode, bool numLock) {
    // Relies on SDL numbering the keypad digits 1 to 9 and then 0 without a gap, which is also the
    // order of keypadNavigation.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0) {
        int index = scancode - SDL_SCANCODE_KP_1;
        if (!numLock) return keypadNavigation[index];
        // Keypad 3 has index 2 and gives VK_NUMPAD3. Keypad 0 has index 9 and needs its own case,
        // since VK_NUMPAD1 + 9 would be VK_MULTIPLY.
        return index == 9 ? VK_NUMPAD0 : VK_NUMPAD1 + index;
    }
    switch (scancode) {
    case SDL_SCANCODE_KP_PERIOD:
        return numLock ? VK_DECIMAL : VK_DELETE;
    case SDL_SCANCODE_KP_ENTER:
        return VK_RETURN;
    case SDL_SCANCODE_KP_DIVIDE:
        return VK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY:
        return VK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS:
        return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS:
        return VK_ADD;
    default:
        return std::nullopt;
    }
}

} // namespace

// Tries the keypad, then the keycode, then the key's place, so a layout's own Latin letters win
// over the US position. Returns 0 when no rule knows the key.
UINT virtualKeyOf(SDL_Keycode key, SDL_Scancode scancode, bool numLock) {
    if (auto keypad = keypadKey(scancode, numLock)) return *keypad;
    // Letter virtual keys are the uppercase ASCII codes, so SDLK_c becomes 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
    for (const KeyPair& p : namedKeys)
        if (p.sdl == key) return p.key;
    for (const KeyPair& p : punctuationKeys)
        if (p.sdl == key) return p.key;
    // Two ranges are needed because SDL's codes for F13 to F24 do not follow on from F12.
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + static_cast<UINT>(key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F24) return VK_F13 + static_cast<UINT>(key - SDLK_F13);
    // Digits by their place, as layouts that type other characters on the top row still call them.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    // SDL numbers 0 after 9, so in the range above it would come out as '1' + 9, which is ':'.
    if (scancode == SDL_SCANCODE_0) return '0';
    // Reached when the keycode matched nothing, as on a Cyrillic layout: the key at the US place
    // of A still gives 'A', so shortcuts keep working.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    for (const ScancodePair& p : punctuationPlaces)
        if (p.scancode == scancode) return p.key;
    return 0;
}

uint8_t modifiersOf(Uint16 sdlModifiers) {
    uint8_t bits = 0;
    if (sdlModifiers & KMOD_SHIFT) bits |= ShiftDown;
    if (sdlModifiers & KMOD_CTRL) bits |= CtrlDown;
    if (sdlModifiers & KMOD_LALT) bits |= AltDown;
    // AltGr counts as Ctrl and Alt together, as on Windows, while the left Alt key sets AltDown
    // alone.
    if (sdlModifiers & (KMOD_RALT | KMOD_MODE)) bits |= AltDown | CtrlDown;
    return bits;
}

// A null pointer counts as no text; characters without a Windows-1252 byte are left out.
std::string typedCharacters(const char* utf8) {
    std::string typed = windows1252FromUtf8Replacing(utf8 ? utf8 : "", "");
    std::erase_if(typed, [](char c) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass for a control
        // character without this cast.
        auto b = static_cast<unsigned char>(c);
        // Drops control characters and the five unassigned bytes, which the conversion lets
        // through under their own numbers.
        return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    });
    return typed;
}

// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536.
int16_t coordinate(int value) {
    return static_cast<int16_t>(std::clamp(value, static_cast<int>(INT16_MIN), static_cast<int>(INT16_MAX)));
}

// SDL keeps counting in a run of fast clicks; 1, 2, 3, 4 become 1, 2, 1, 2, so every second click
// is a double click.
int clickCountOf(Uint8 sdlClicks) {
    return sdlClicks >= 2 && sdlClicks % 2 == 0 ? 2 : 1;
}

} // namespace platform::host
