// Shared by the engine's tests: compiled blocks that release themselves, and the recorder of the error boxes
// the engine shows.
#pragma once

#include <memory>
#include <string>

#include "search/Regexp.h"
#include "tests/support/MessageBoxRecorder.h"

struct RegexpRelease {
    void operator()(Regexp* regexp) const { releaseRegexp(regexp); }
};
using RegexpPtr = std::unique_ptr<Regexp, RegexpRelease>;

using test_support::BoxRecorder;

inline RegexpPtr compile(const std::string& pattern) {
    return RegexpPtr(compileRegexp(pattern.c_str()));
}
