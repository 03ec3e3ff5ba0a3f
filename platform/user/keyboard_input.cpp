// Keyboard input: key events become WM_KEYDOWN/WM_KEYUP for the focus window, or WM_SYSKEYDOWN/WM_SYSKEYUP
// while Alt is held, for F10, or for the active window when no window has the focus; typed characters
// become WM_CHAR; TranslateMessage makes the control characters and the Alt chords' WM_SYSCHAR. The key
// state follows the key messages as the program takes them.
#include <cctype>

#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/menu_loop.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_table.h"

namespace platform::user {

namespace {

constexpr BYTE kDown = 0x80;
constexpr BYTE kToggled = 0x01;

BYTE (&keyStates())[256] {
    static BYTE states[256] = {};
    return states;
}

bool isSystemKey(const host::Event& e) {
    bool alt = (e.modifiers & host::AltDown) != 0;
    bool ctrl = (e.modifiers & host::CtrlDown) != 0;
    return (alt && !ctrl) || e.virtualKey == VK_F10 || e.virtualKey == VK_MENU;
}

// Bits 16 to 31 of a key message's lParam: context (Alt held), previous state, transition.
LPARAM keyParam(bool alt, bool wasDown, bool up) {
    uint32_t value = 1;
    if (alt) value |= 1u << 29;
    if (wasDown) value |= 1u << 30;
    if (up) value |= 1u << 31;
    return static_cast<LPARAM>(value);
}

// Punctuation of a US keyboard, unshifted and shifted.
constexpr struct {
    UINT key;
    char plain;
    char shifted;
} kPunctuation[] = {{VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},   {VK_OEM_COMMA, ',', '<'},
                    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
                    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},
                    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},     {VK_SPACE, ' ', ' '}};

constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// The character an Alt chord types (its WM_SYSCHAR); 0 for keys that type none.
char chordCharacter(UINT key, bool shift) {
    if (key >= 'A' && key <= 'Z') return static_cast<char>(shift ? key : std::tolower(static_cast<int>(key)));
    if (key >= '0' && key <= '9') return shift ? kShiftedDigits[key - '0'] : static_cast<char>(key);
    for (const auto& p : kPunctuation)
        if (p.key == key) return shift ? p.shifted : p.plain;
    return 0;
}

// The control character of a key without Alt: the host types the printable ones itself.
char controlCharacter(UINT key, bool ctrl) {
    switch (key) {
    case VK_RETURN:
        return ctrl ? '\n' : '\r';
    case VK_BACK:
        return ctrl ? 0x7F : '\b';
    case VK_TAB:
        return ctrl ? 0 : '\t';
    case VK_ESCAPE:
        return 0x1B;
    case VK_CANCEL:
        return ctrl ? 0x03 : 0;
    default:
        break;
    }
    if (!ctrl) return 0;
    if (key >= 'A' && key <= 'Z') return static_cast<char>(key - 'A' + 1);
    if (key == VK_OEM_4) return 0x1B;
    if (key == VK_OEM_5) return 0x1C;
    if (key == VK_OEM_6) return 0x1D;
    return 0;
}

void setKey(UINT key, bool down) {
    BYTE& state = keyStates()[key & 0xFF];
    if (down && !(state & kDown)) state ^= kToggled;
    state = static_cast<BYTE>(down ? (state | kDown) : (state & ~kDown));
}

} // namespace

bool cookKeyEvent(const host::Event& e, MSG& message) {
    using K = host::EventKind;
    HWND focus = GetFocus();
    if (e.kind == K::Char) {
        Window* w = findWindow(focus);
        if (!w || !acceptsInput(*w)) return false;
        message = makeMessage(focus, WM_CHAR, static_cast<WPARAM>(static_cast<BYTE>(e.character)), 1);
        return true;
    }
    bool up = e.kind == K::KeyUp;
    bool system = isSystemKey(e);
    HWND target = focus;
    if (!target) {
        // Without a focus window the active window hears the keys as system keys.
        target = GetActiveWindow();
        system = true;
    }
    Window* w = findWindow(target);
    if (!w || !acceptsInput(*w)) return false;
    bool wasDown = up || e.repeat || (keyStates()[e.virtualKey & 0xFF] & kDown);
    UINT id = system ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
    message = makeMessage(target, id, static_cast<WPARAM>(e.virtualKey),
                          keyParam((e.modifiers & host::AltDown) != 0, wasDown, up));
    return true;
}

void noteKeyMessageTaken(const host::Event& e) {
    setKey(VK_SHIFT, (e.modifiers & host::ShiftDown) != 0);
    setKey(VK_CONTROL, (e.modifiers & host::CtrlDown) != 0);
    setKey(VK_MENU, (e.modifiers & host::AltDown) != 0);
    setKey(e.virtualKey, e.kind == host::EventKind::KeyDown);
    if (e.kind == host::EventKind::KeyDown) keyDownTaken(e.virtualKey);
}

} // namespace platform::user

using namespace platform::user;

BOOL TranslateMessage(const MSG* message) {
    if (!message) return FALSE;
    UINT id = message->message;
    if (id == WM_KEYUP || id == WM_SYSKEYUP) return TRUE;
    if (id != WM_KEYDOWN && id != WM_SYSKEYDOWN) return FALSE;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    bool alt = (static_cast<uint32_t>(message->lParam) & (1u << 29)) != 0;
    char c = 0;
    UINT charMessage = WM_CHAR;
    if (id == WM_SYSKEYDOWN && alt) {
        c = chordCharacter(message->wParam, shift);
        if (!c) c = controlCharacter(message->wParam, false);
        charMessage = WM_SYSCHAR;
    } else if (id == WM_KEYDOWN) {
        c = controlCharacter(message->wParam, ctrl);
    }
    if (c)
        postFirst(MSG{message->hwnd, charMessage, static_cast<WPARAM>(static_cast<BYTE>(c)), message->lParam,
                      message->time, message->pt});
    return TRUE;
}

int GetKeyState(int virtualKey) {
    BYTE state = keyStates()[virtualKey & 0xFF];
    if (mouseButtonDown(virtualKey)) state |= kDown;
    return static_cast<int16_t>(((state & kDown) ? 0x8000 : 0) | (state & kToggled));
}
