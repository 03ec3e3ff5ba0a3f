// The one checking macro of the project, for what can only be a programming error:
//
//     TESSARAL_CHECK(condition, "the misuse it catches");
//
// It is on in the sanitizer configuration (TESSARAL_CHECKS, which the build defines with the sanitizers) and
// wherever NDEBUG is not defined (a Debug build): a false condition then prints its file, line, condition and
// message to standard error and aborts. In the optimised build it compiles to nothing and the condition is
// not evaluated, so a condition must have no effects. Outside input never reaches a check: it gets the error
// the program shows.
#pragma once

#include <cstdio>
#include <cstdlib>

#if defined(TESSARAL_CHECKS) || !defined(NDEBUG)
#define TESSARAL_CHECKS_ON 1
#else
#define TESSARAL_CHECKS_ON 0
#endif

namespace platform {

[[noreturn]] inline void checkFailed(const char* file, int line, const char* condition, const char* what) {
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, what, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace platform

#if TESSARAL_CHECKS_ON
#define TESSARAL_CHECK(condition, what)                                                                      \
    ((condition) ? static_cast<void>(0) : ::platform::checkFailed(__FILE__, __LINE__, #condition, what))
#else
#define TESSARAL_CHECK(condition, what) static_cast<void>(sizeof(!(condition)))
#endif
