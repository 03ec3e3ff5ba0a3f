#include "search/Regexp.h"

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
    return regexp::RegexpMatcher(*regexp, text, atLineStart).match() ? 1 : 0;
}

// FIXME: the box belongs to the main window and goes through the framework's message service once both
// exist; until then it has no owner.
void reportRegexpError(const char* message) {
    MessageBox(0, message, "Rova Varuer: Regular Expression Error", MB_ICONINFORMATION | MB_OK);
}
