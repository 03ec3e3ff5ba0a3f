// Character classification and case mapping for Windows-1252 text.
#include <array>

#include "platform/api/user.h"

namespace {

// Classifies characters through a 256-entry table built at compile time and indexed by byte value,
// while case mapping and lstrcmpi work from byte ranges instead. The two differ for letters
// without a partner here: 0xDF is classed as lower case, yet upper-casing leaves it unchanged.
// Each entry holds a single class, or 0 for neither letter nor digit.
enum : BYTE { Upper = 1, Lower = 2, Digit = 4 };

constexpr std::array<BYTE, 256> makeClasses() {
    std::array<BYTE, 256> classes{};
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[c] = Upper;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] = Lower;
    for (int c = '0'; c <= '9'; ++c)
        classes[c] = Digit;
    for (int c : {0x8A, 0x8C, 0x8E, 0x9F})
        classes[c] = Upper; // S caron, OE, Z caron, Y diaeresis
    for (int c : {0x83, 0x9A, 0x9C, 0x9E, 0xAA, 0xB5, 0xBA, 0xDF})
        classes[c] = Lower; // f hook ... sharp s
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) classes[c] = Upper; // 0xD7 is the multiplication sign
    for (int c = 0xE0; c <= 0xFF; ++c)
        if (c != 0xF7) classes[c] = Lower; // 0xF7 is the division sign
    return classes;
}

constexpr auto classes = makeClasses();

BYTE classOf(char c) {
    // Where char is signed, 0xE9 would be a negative index without the cast.
    return classes[static_cast<BYTE>(c)];
}

char toUpper(char c) {
    auto b = static_cast<BYTE>(c);
    // 0xE9 becomes 0xC9. 0xFF is left out because subtracting 0x20 would give 0xDF, sharp s; its
    // capital is 0x9F.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) return static_cast<char>(b - 0x20);
    if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 0x10);
    if (b == 0xFF) return static_cast<char>(0x9F);
    return c;
}

char toLower(char c) {
    auto b = static_cast<BYTE>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return static_cast<char>(b + 0x20);
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 0x10);
    if (b == 0x9F) return static_cast<char>(0xFF);
    return c;
}

} // namespace

BOOL IsCharAlpha(char c) {
    return (classOf(c) & (Upper | Lower)) != 0;
}
BOOL IsCharAlphaNumeric(char c) {
    return classOf(c) != 0;
}
BOOL IsCharUpper(char c) {
    return classOf(c) == Upper;
}
BOOL IsCharLower(char c) {
    return classOf(c) == Lower;
}

// Changes the text in place; null is returned untouched.
LPSTR AnsiUpper(LPSTR text) {
    for (char* p = text; p && *p; ++p)
        *p = toUpper(*p);
    return text;
}

LPSTR AnsiLower(LPSTR text) {
    for (char* p = text; p && *p; ++p)
        *p = toLower(*p);
    return text;
}

int lstrcmpi(LPCSTR first, LPCSTR second) {
    for (;; ++first, ++second) {
        auto a = static_cast<BYTE>(toUpper(*first));
        auto b = static_cast<BYTE>(toUpper(*second));
        // Equal bytes that are zero end both strings, giving 0. "ab" against "A" gives 'B' - 0 =
        // 66.
        if (a != b || a == 0) return a - b;
    }
}
