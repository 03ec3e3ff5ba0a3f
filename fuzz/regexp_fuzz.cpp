// Compiles a random pattern and matches it against a random text. The input is the pattern, a NUL, then the
// text; the first byte of the text part says whether the text begins at a line start. Besides the
// sanitizers' checks, every bound the matcher leaves must lie inside the text and in order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/api/user.h"
#include "platform/user/message_box_responder.h"
#include "search/Regexp.h"

namespace {

void checkBounds(const Regexp& regexp, const std::string& text) {
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    for (int slot = 0; slot < 10; ++slot) {
        const char* start = regexp.groupStart[slot];
        const char* stop = regexp.groupEnd[slot];
        if ((start == nullptr) != (stop == nullptr)) __builtin_trap();
        if (start && (start < begin || stop > end || start > stop)) __builtin_trap();
    }
    if (!regexp.groupStart[0]) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool silenced = [] {
        platform::user::setMessageBoxResponder([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
        return true;
    }();
    (void)silenced;

    std::string input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string pattern = input.substr(0, split);
    std::string rest = split == std::string::npos ? std::string() : input.substr(split + 1);
    bool atLineStart = !rest.empty() && (rest[0] & 1);
    // The text ends at its first NUL, as the matcher sees it.
    std::string text = rest.empty() ? rest : std::string(rest.c_str() + 1);

    Regexp* regexp = compileRegexp(pattern.c_str());
    if (!regexp) return 0;
    if (matchRegexp(regexp, text.c_str(), atLineStart)) checkBounds(*regexp, text);
    releaseRegexp(regexp);
    return 0;
}
