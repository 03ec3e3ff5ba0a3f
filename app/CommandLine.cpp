/*
 * Turns an argument array into file names or into one string; both loops start at index 0, so a
 * program name left in the array counts as an argument.
 */
#include "app/CommandLine.h"

std::vector<std::string> fileNamesOf(int count, const char* const* arguments) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const char* name = arguments[i];
        while (*name == '-')
            ++name;
        if (*name) names.emplace_back(name);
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
