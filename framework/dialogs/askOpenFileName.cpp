/*
 * Runs the system Open dialog and returns its answer in the caller's result. The path buffer
 * serves both ways: it carries the initial name in and the chosen path out, while ok stays 0
 * unless the dialog succeeds.
 */
#include "framework/dialogs/askOpenFileName.h"

#include <cstring>

#include "framework/core/Heap.h"
#include "framework/core/Window.h"
#include "platform/api/commdlg.h"

namespace {

// The last written NUL ends the pattern, and the literal's implicit one ends the list.
constexpr char allFiles[] = "All Files (*.*)\0*.*\0";

// The strings of the list, each followed by a NUL, and one more NUL; none when memory is short.
char* joinFilters(const char* const* filters) {
    size_t total = 0, count = 0;
    for (const char* const* s = filters; *s; ++s, ++count)
        total += std::strlen(*s);
    // For "Text" and "*.txt" total is 9 and count 2: 11 bytes of strings, one closing NUL, and the
    // rest spare.
    auto* block = static_cast<char*>(heapAllocate(total + count + 100));
    if (!block) return nullptr;
    char* out = block;
    for (const char* const* s = filters; *s; ++s) {
        size_t length = std::strlen(*s);
        std::memcpy(out, *s, length + 1);
        out += length + 1;
    }
    *out = '\0';
    return block;
}

} // namespace

FileNameResult& askOpenFileName(Window* owner, const char* title, const char* initialText,
                                const char* const* filters, FileNameResult& result) {
    result.ok = 0;
    result.path[0] = '\0';
    char* filterBlock = filters ? joinFilters(filters) : nullptr;
    const char* defaultExtension = "*";
    // A leading '*' marks a pattern, not a name: "*.txt" gives the extension "txt" and leaves the
    // path empty.
    if (initialText && *initialText == '*') {
        defaultExtension = std::strlen(initialText) > 2 ? initialText + 2 : "";
    } else if (initialText && *initialText) {
        std::strncpy(result.path, initialText, sizeof result.path - 1);
        // strncpy writes no NUL when the text fills the 255 characters it may copy.
        result.path[sizeof result.path - 1] = '\0';
        if (const char* dot = std::strchr(initialText, '.'))
            defaultExtension = dot + 1;
        else if (filters && filters[0] && filters[1])
            defaultExtension = filters[1];
    }
    OPENFILENAME request{};
    request.lStructSize = 72;
    request.hwndOwner = owner ? owner->handle : 0;
    // Also the fallback when joinFilters got no memory.
    request.lpstrFilter = filterBlock ? filterBlock : allFiles;
    request.nFilterIndex = 1;
    request.lpstrFile = result.path;
    request.nMaxFile = sizeof result.path;
    request.nMaxFileTitle = 256;
    request.lpstrTitle = title;
    request.Flags = OFN_HIDEREADONLY;
    request.lpstrDefExt = defaultExtension;
    if (GetOpenFileName(&request)) result.ok = 1;
    heapFree(filterBlock);
    return result;
}
