// Under AddressSanitizer the allocator is the sanitizer's, which counts what is in use itself; glibc's
// statistics would see nothing there.
#include "platform/automation/memory_use.h"

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>

#include "platform/api/kernel.h"

#if defined(__SANITIZE_ADDRESS__)
#define TESSARAL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARAL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TESSARAL_ADDRESS_SANITIZER
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform::automation {

namespace {

uint64_t allocatedBytes() {
#ifdef TESSARAL_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Every handle the table can give out is asked; a free one has no size.
uint64_t globalBytes() {
    uint64_t total = 0;
    for (uint32_t handle = 1; handle <= std::numeric_limits<HGLOBAL>::max(); ++handle)
        total += GlobalSize(static_cast<HGLOBAL>(handle));
    return total;
}

// A field of /proc/self/status in bytes: VmRSS, the resident size, or RssAnon, its anonymous share (what
// is not a file's pages).
uint64_t statusBytes(const std::string& wanted) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            uint64_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

} // namespace

std::string memoryLine() {
    char line[128];
    std::snprintf(
        line, sizeof line, "memory allocated %llu global %llu mapped %llu resident %llu anonymous %llu\n",
        static_cast<unsigned long long>(allocatedBytes()), static_cast<unsigned long long>(globalBytes()),
        static_cast<unsigned long long>(GetMappedFileBytes()),
        static_cast<unsigned long long>(statusBytes("VmRSS:")),
        static_cast<unsigned long long>(statusBytes("RssAnon:")));
    return line;
}

} // namespace platform::automation
