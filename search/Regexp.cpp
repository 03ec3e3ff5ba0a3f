/*
 * Joins the compiler, the matcher and the error box behind plain functions: a block from
 * compileRegexp serves matchRegexp and probeRegexp until releaseRegexp.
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
    // The bounds kept in the block point into text, so they are of use only while that text lives.
    regexp::MatchBounds bounds{regexp->groupStart, regexp->groupEnd};
    return regexp::RegexpMatcher(*regexp, text, atLineStart, bounds).match() ? 1 : 0;
}

int probeRegexp(const Regexp* regexp, const char* text, bool atLineStart) {
    if (!regexp || !text) return -1;
    // The bounds go to this call's own stack, which leaves the block unwritten for other threads.
    const char* start[10];
    const char* end[10];
    regexp::RegexpMatcher matcher(*regexp, text, atLineStart, {start, end}, true);
    if (matcher.match()) return 1;
    // No match counts as 0 only when the matcher reached a verdict.
    return matcher.undecided() ? -1 : 0;
}

void reportRegexpError(const char* message) {
    showMessage(application ? application->mainWindow : nullptr, message,
                "Rova Varuer: Regular Expression Error", MB_ICONINFORMATION | MB_OK);
}
