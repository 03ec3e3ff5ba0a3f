// Key names of the script language and the virtual keys they stand for.
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/api/user.h"
#include "platform/automation/script.h"
#include "platform/host/host.h"

namespace platform::automation {

using host::AltDown;
using host::CtrlDown;
using host::ShiftDown;

namespace {

struct KeyName {
    const char* name;
    UINT key;
};

// Names stand in lower case because keyOf compares them exactly, after splitChord has lowered the
// script's text. Several spellings may share a key, such as "esc" and "escape".
constexpr KeyName keyNames[] = {
    {"enter", VK_RETURN},    {"return", VK_RETURN},     {"escape", VK_ESCAPE},
    {"esc", VK_ESCAPE},      {"tab", VK_TAB},           {"space", VK_SPACE},
    {"backspace", VK_BACK},  {"delete", VK_DELETE},     {"del", VK_DELETE},
    {"insert", VK_INSERT},   {"ins", VK_INSERT},        {"home", VK_HOME},
    {"end", VK_END},         {"pageup", VK_PRIOR},      {"pgup", VK_PRIOR},
    {"pagedown", VK_NEXT},   {"pgdn", VK_NEXT},         {"up", VK_UP},
    {"down", VK_DOWN},       {"left", VK_LEFT},         {"right", VK_RIGHT},
    {"shift", VK_SHIFT},     {"ctrl", VK_CONTROL},      {"control", VK_CONTROL},
    {"alt", VK_MENU},        {"pause", VK_PAUSE},       {"capslock", VK_CAPITAL},
    {"numlock", VK_NUMLOCK}, {"scrolllock", VK_SCROLL}, {"multiply", VK_MULTIPLY},
    {"add", VK_ADD},         {"subtract", VK_SUBTRACT}, {"decimal", VK_DECIMAL},
    {"divide", VK_DIVIDE},
};

struct ModifierName {
    const char* name;
    uint8_t bit;
};

constexpr ModifierName modifierNames[] = {
    {"shift", ShiftDown}, {"ctrl", CtrlDown}, {"control", CtrlDown}, {"alt", AltDown}};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 0x7F would be as plain char.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Expects a name already in lower case. A single letter or digit is its own virtual key in upper
// case, so "x" gives 'X' (0x58); punctuation characters have no name here and give none.
std::optional<UINT> keyOf(const std::string& name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
    for (const KeyName& k : keyNames)
        if (name == k.name) return k.key;
    // F1 to F24, NumPad0 to NumPad9.
    auto numbered = [&](const char* prefix, int low, int high) -> std::optional<int> {
        size_t length = std::char_traits<char>::length(prefix);
        // A bare prefix is no numbered key: "numpad" gives none, while "f" was already taken above
        // as the letter.
        if (name.size() <= length || name.compare(0, length, prefix) != 0) return std::nullopt;
        std::string digits = name.substr(length);
        // At most two digits reach std::stoi, so it can neither throw nor overflow.
        if (digits.size() > 2 ||
            !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            return std::nullopt;
        int n = std::stoi(digits);
        // A leading zero is refused, so "f5" is a key and "f05" is not; "numpad0" passes because
        // the rule looks at two-digit numbers.
        if (n < low || n > high || (digits.size() == 2 && digits[0] == '0')) return std::nullopt;
        return n;
    };
    // The function keys are numbered consecutively from VK_F1, so "f12" becomes VK_F1 + 11.
    if (auto n = numbered("f", 1, 24)) return static_cast<UINT>(VK_F1 + *n - 1);
    if (auto n = numbered("numpad", 0, 9)) return static_cast<UINT>(VK_NUMPAD0 + *n);
    return std::nullopt;
}

std::optional<uint8_t> modifierOf(const std::string& name) {
    for (const ModifierName& m : modifierNames)
        if (name == m.name) return m.bit;
    return std::nullopt;
}

// Splits "Ctrl+Shift+X" at the plus signs; an empty part makes the whole invalid.
bool splitChord(std::string_view text, std::vector<std::string>& parts) {
    while (true) {
        size_t plus = text.find('+');
        // Without a further plus sign, find gives npos and substr takes the whole rest as the last
        // part. Spaces are kept, so "Ctrl + X" yields "ctrl ", which matches no name.
        std::string part = lower(text.substr(0, plus));
        if (part.empty()) return false;
        parts.push_back(std::move(part));
        if (plus == std::string_view::npos) return true;
        text.remove_prefix(plus + 1);
    }
}

// The keys of the US layout for the printable characters that are neither letters nor digits: the
// unshifted character, then the character with Shift.
struct PunctuationKey {
    char plain;
    char shifted;
    UINT key;
};

constexpr PunctuationKey punctuationKeys[] = {
    {'`', '~', VK_OEM_3},     {'-', '_', VK_OEM_MINUS},  {'=', '+', VK_OEM_PLUS}, {'[', '{', VK_OEM_4},
    {']', '}', VK_OEM_6},     {'\\', '|', VK_OEM_5},     {';', ':', VK_OEM_1},    {'\'', '"', VK_OEM_7},
    {',', '<', VK_OEM_COMMA}, {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2},
};

// The shifted digits of the US layout, from 0 to 9.
constexpr char shiftedDigits[] = ")!@#$%^&*(";

} // namespace

// Tests run from ranges to tables, and the first match decides. A capital needs Shift: 'a' gives
// key 'A' without modifiers, 'A' the same key with ShiftDown. Control characters other than tab
// and newline, a carriage return among them, end at none.
std::optional<Chord> chordOfCharacter(char c) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') return Chord{static_cast<UINT>(byte - 'a' + 'A'), 0};
    if (byte >= 'A' && byte <= 'Z') return Chord{byte, ShiftDown};
    if (byte >= '0' && byte <= '9') return Chord{byte, 0};
    if (c == ' ') return Chord{VK_SPACE, 0};
    if (c == '\t') return Chord{VK_TAB, 0};
    if (c == '\n') return Chord{VK_RETURN, 0};
    // The index in the string is the digit: '%' stands at 5, so it becomes key '5' with Shift.
    // Stopping at 10 keeps the string's closing null from matching a null character.
    for (int digit = 0; digit < 10; ++digit)
        if (c == shiftedDigits[digit]) return Chord{static_cast<UINT>('0' + digit), ShiftDown};
    for (const PunctuationKey& p : punctuationKeys) {
        if (c == p.plain) return Chord{p.key, 0};
        if (c == p.shifted) return Chord{p.key, ShiftDown};
    }
    return std::nullopt;
}

// Each part must be a modifier, so "Ctrl+X" gives none. Repeats do no harm, as the bits are joined
// by OR.
std::optional<uint8_t> parseModifiers(std::string_view text) {
    std::vector<std::string> parts;
    if (!splitChord(text, parts)) return std::nullopt;
    uint8_t bits = 0;
    for (const std::string& part : parts) {
        auto bit = modifierOf(part);
        if (!bit) return std::nullopt;
        bits |= *bit;
    }
    return bits;
}

// The last part is the key and those before it must be modifiers. "Ctrl+Shift+F5" splits into
// "ctrl", "shift" and "f5", giving VK_F1 + 4 with CtrlDown and ShiftDown. "Shift" alone is the key
// VK_SHIFT with no modifier bits.
std::optional<Chord> parseChord(std::string_view text) {
    std::vector<std::string> parts;
    if (!splitChord(text, parts)) return std::nullopt;
    // A successful split leaves at least one part, so back() is valid here.
    auto key = keyOf(parts.back());
    if (!key) return std::nullopt;
    Chord chord{*key, 0};
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        auto bit = modifierOf(parts[i]);
        if (!bit) return std::nullopt;
        chord.modifiers |= *bit;
    }
    return chord;
}

} // namespace platform::automation
