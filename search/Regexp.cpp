/*
 * Guards the compiler and the matcher against null arguments: each shows the error box, then
 * compiling gives null and matching gives 0, the same as no match.
 */
#include "search/Regexp.h"

#include "framework/core/Application.h"
#include "framework/core/showMessage.h"
#include "platform/api/user.h"
#include "search/RegexpCompiler.h"
#include "search/RegexpMatcher.h"
#include "search/RegexpMemory.h"

Regexp* compileRegexp(const char* pattern) {
    if (!pattern) {
        reportRegexpError("NULL argument");
        return nullptr;
    }
    return regexp::RegexpCompiler(pattern).compile();
}

void releaseRegexp(Regexp* regexp) {
    regexp::releaseMemory(regexp);
}

int matchRegexp(Regexp* regexp, const char* text, bool atLineStart) {
    if (!regexp || !text) {
        reportRegexpError("NULL parameter");
        return 0;
    }
    // The matcher leaves its bounds in the block, so the next match with the same block replaces
    // them.
    return regexp::RegexpMatcher(*regexp, text, atLineStart).match() ? 1 : 0;
}

void reportRegexpError(const char* message) {
    showMessage(application ? application->mainWindow : nullptr, message,
                "Rova Varuer: Regular Expression Error", MB_ICONINFORMATION | MB_OK);
}
