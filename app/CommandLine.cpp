/*
 * Turns a blank-separated text into a list of names, and a list of arguments back into such a
 * text.
 */
#include "app/CommandLine.h"

#include <cstring>

std::vector<std::string> splitCommandLine(const char* commandLine) {
    std::vector<std::string> names;
    if (!commandLine) return names;
    const char* end = commandLine + std::strlen(commandLine);
    for (const char* p = commandLine; p < end; ++p) {
        // "-a-b c" gives "a-b" and "c": the first hyphen is passed over here, the second lies
        // inside a name that memchr already carries to the blank.
        if (*p == ' ' || *p == '-') continue;
        const char* nameEnd = static_cast<const char*>(std::memchr(p, ' ', static_cast<size_t>(end - p)));
        if (!nameEnd) nameEnd = end;
        names.emplace_back(p, nameEnd);
        p = nameEnd;
    }
    return names;
}

std::string joinArguments(int count, const char* const* arguments) {
    std::string commandLine;
    for (int i = 0; i < count; ++i) {
        if (i > 0) commandLine += ' ';
        commandLine += arguments[i];
    }
    return commandLine;
}
