// Calls that only a programming error makes, such as giving back a handle the layer never handed out. The
// documented API lets such a call fail quietly; the sanitizer build, which the tests run, stops the program
// at the call instead, so that the fault shows where it is made. A layer-internal header.
#pragma once

namespace platform::kernel {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool checkedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool checkedBuild = true;
#else
inline constexpr bool checkedBuild = false;
#endif
#else
inline constexpr bool checkedBuild = false;
#endif

// In the checked build: says on stderr which call was given which unknown handle, and aborts.
void reportUnknownHandle(const char* call, unsigned handle);

} // namespace platform::kernel
