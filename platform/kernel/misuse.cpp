/*
 * Ends a checked build at a misused handle, after naming the call.
 */
#include "platform/kernel/misuse.h"

#include <cstdio>
#include <cstdlib>

namespace platform::kernel {

void reportUnknownHandle(const char* call, unsigned handle) {
    // Other builds return here, so callers still need their own failure path.
    if (!checkedBuild) return;
    std::fprintf(stderr,
                 "tessaral: %s was given handle %u, which the layer never handed out or has taken back\n",
                 call, handle);
    std::abort();
}

} // namespace platform::kernel
