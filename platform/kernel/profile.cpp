// The profile functions: GetPrivateProfileInt, GetPrivateProfileString, WritePrivateProfileString and
// their forms for the system settings file win.ini.
//
// A file name without a '/' names a file in the system directory. Every call reads the file afresh, so
// changes by other programs are seen at once; writes are held until the message loop takes the next
// message (or the program ends), and every read sees them. Integers are signed decimal, clamped to 16 bits.
#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/api/kernel.h"
#include "platform/kernel/module_path.h"
#include "platform/kernel/profile_document.h"
#include "platform/kernel/profile_storage.h"
#include "platform/kernel/profile_writes.h"

namespace {

using platform::kernel::ProfileDocument;

constexpr const char* systemSettingsFile = "win.ini";

std::string resolvePath(LPCSTR fileName) {
    std::string name = fileName;
    if (name.find('/') != std::string::npos) return name;
    return platform::kernel::systemDirectory() + "/" + name;
}

// The default loses its trailing blanks, as the documented calls do.
std::string_view withoutTrailingBlanks(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A value holding a NUL byte (a damaged file) ends there, as a C string would.
std::string_view upToNul(std::string_view s) {
    return s.substr(0, s.find('\0'));
}

int copyString(std::string_view text, LPSTR buffer, int size) {
    size_t copied = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

// Names, each followed by a NUL, with one more NUL after the last. A list that does not fit is cut and
// ends with two NULs; the result is then the buffer's size minus two.
int copyList(const std::vector<std::string_view>& names, LPSTR buffer, int size) {
    std::string list;
    for (std::string_view name : names) {
        // An empty name (the section "[]") would end the list early.
        if (upToNul(name).empty()) continue;
        list += upToNul(name);
        list += '\0';
    }
    const bool empty = list.empty();
    if (empty) list += '\0';
    list += '\0';
    if (list.size() <= static_cast<size_t>(size)) {
        std::memcpy(buffer, list.data(), list.size());
        return empty ? 0 : static_cast<int>(list.size() - 1);
    }
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

int16_t parseInteger(std::string_view text) {
    constexpr long low = std::numeric_limits<int16_t>::min();
    constexpr long high = std::numeric_limits<int16_t>::max();
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = std::min(value * 10 + (c - '0'), high + 1);
    }
    return static_cast<int16_t>(std::clamp(negative ? -value : value, low, high));
}

int getProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                     LPCSTR fileName) {
    if (!buffer || size <= 0) return 0;
    std::string_view fallback = withoutTrailingBlanks(defaultValue ? defaultValue : "");
    if (!fileName || !*fileName) return copyString(fallback, buffer, size);

    auto file = platform::kernel::heldProfileText(resolvePath(fileName));
    ProfileDocument document(std::move(file.text));
    if (!section) return copyList(document.sections(), buffer, size);
    if (!key) return copyList(document.keys(section), buffer, size);
    auto value = document.value(section, key);
    return copyString(value ? upToNul(*value) : fallback, buffer, size);
}

UINT getProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    if (!section || !key || !fileName || !*fileName) return static_cast<UINT>(defaultValue);
    auto file = platform::kernel::heldProfileText(resolvePath(fileName));
    ProfileDocument document(std::move(file.text));
    auto value = document.value(section, key);
    // A key without a value reads as a missing one.
    if (!value || upToNul(*value).empty()) return static_cast<UINT>(defaultValue);
    return static_cast<UINT>(parseInteger(upToNul(*value)));
}

BOOL writeProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    // All three null asks to write what is held.
    if (!section && !key && !value) return platform::kernel::flushProfileWrites() ? TRUE : FALSE;
    if (!section || !fileName || !*fileName) return FALSE;
    if (!platform::kernel::isWritableSectionName(section) ||
        (key && !platform::kernel::isWritableKeyName(key)) ||
        (value && !platform::kernel::isWritableValue(value)))
        return FALSE;

    return platform::kernel::holdProfileWrite(resolvePath(fileName), section, key, value) ? TRUE : FALSE;
}

// No standard-library exception crosses the API: running out of memory reads as a failure.
template <typename Result, typename Call> Result guarded(Result failure, Call call) {
    try {
        return call();
    } catch (...) {
        return failure;
    }
}

} // namespace

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    return guarded(static_cast<UINT>(defaultValue),
                   [&] { return getProfileInt(section, key, defaultValue, fileName); });
}

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
    return guarded(0, [&] {
        if (buffer && size > 0) buffer[0] = '\0';
        return getProfileString(section, key, defaultValue, buffer, size, fileName);
    });
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    return guarded(FALSE, [&] { return writeProfileString(section, key, value, fileName); });
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, systemSettingsFile);
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size) {
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, systemSettingsFile);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WritePrivateProfileString(section, key, value, systemSettingsFile);
}
