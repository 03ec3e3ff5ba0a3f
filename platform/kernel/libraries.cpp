// Libraries: none exist here, so LoadLibrary always fails with the documented error value that fits the
// name: 2 when there is no such file, 3 when its folder does not exist either, 11 (not a valid library)
// when the file exists.
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/api/kernel.h"

HINSTANCE LoadLibrary(LPCSTR name) {
    constexpr HINSTANCE fileNotFound = 2, pathNotFound = 3, invalidLibrary = 11;
    if (!name || !*name) return fileNotFound;
    struct stat status;
    if (stat(name, &status) == 0) return invalidLibrary;
    if (errno == ENOTDIR) return pathNotFound;
    std::string path = name;
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && stat(path.substr(0, slash).c_str(), &status) != 0)
        return pathNotFound;
    return fileNotFound;
}

// Every handle LoadLibrary gives is an error value below 32, which names no library to free.
void FreeLibrary(HINSTANCE) {}
