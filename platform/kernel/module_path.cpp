// GetModuleFileName and GetWindowsDirectory.
#include "platform/kernel/module_path.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/api/kernel.h"

namespace platform::kernel {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeDirectory() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string executablePath() {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return "";
        if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::string systemDirectory() {
    std::string directory = environment("TESSARAL_SYSDIR");
    if (directory.empty()) {
        // The XDG base directory rules ignore a relative XDG_CONFIG_HOME.
        std::string config = environment("XDG_CONFIG_HOME");
        if (config.empty() || config.front() != '/') config = homeDirectory() + "/.config";
        directory = withoutTrailingSlashes(config) + "/tessaral";
    }
    return withoutTrailingSlashes(directory);
}

} // namespace platform::kernel

// There is one module, the program itself, whatever instance handle is asked for. The name is cut to the
// buffer and always terminated; the result is the number of bytes copied.
int GetModuleFileName(HINSTANCE, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    std::string path = platform::kernel::executablePath();
    size_t copied = std::min(path.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, path.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

// The length of the path without its terminator, or, when the buffer is too small, the size it needs
// (terminator included) with the buffer left untouched.
UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    std::string directory = platform::kernel::systemDirectory();
    if (!buffer || directory.size() >= size) return static_cast<UINT>(directory.size() + 1);
    std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    return static_cast<UINT>(directory.size());
}
