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

// FIXME: the box is to be shown through showMessage, owned by the application's main window. Either links
// the whole window framework into the engine, which the platform cannot satisfy yet, so until then the box
// goes to MessageBox without an owner.
void reportRegexpError(const char* message) {
    MessageBox(0, message, "Rova Varuer: Regular Expression Error", MB_ICONINFORMATION | MB_OK);
}
