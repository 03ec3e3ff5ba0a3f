// Conversion between the layer's Windows-1252 texts and UTF-8: of script files and the dump on the headless
// host, of the desktop's text input, clipboard and window titles on the desktop host.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::host {

// Every byte maps to one character; the five bytes the code page leaves unassigned stand for the control
// characters of the same number, so that any text converts and converts back unchanged.
std::string utf8FromWindows1252(std::string_view text);
// None when the text is not valid UTF-8 or holds a character that Windows-1252 cannot show.
std::optional<std::string> windows1252FromUtf8(std::string_view text);
// Text from the desktop: each malformed sequence and each character that Windows-1252 cannot show becomes
// the replacement (which may be empty, to leave it out).
std::string windows1252FromUtf8Replacing(std::string_view text, std::string_view replacement);

} // namespace platform::host
