/*
 * Measures how much of the path to keep, then prints that part, a dot and the extension in one
 * bounded call.
 */
#include "app/withExtension.h"

#include <cstdio>
#include <cstring>

bool withExtension(const char* path, const char* extension, char* result, int size) {
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const char* dot = std::strrchr(name, '.');
    // A leading dot starts no extension: /home/.rc with ini gives /home/.rc.ini.
    int kept = dot && dot != name ? static_cast<int>(dot - path) : static_cast<int>(std::strlen(path));
    int length = std::snprintf(result, size, "%.*s.%s", kept, path, extension);
    return length >= 0 && length < size;
}
