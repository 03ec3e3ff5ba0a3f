// Read-only views of whole files, mapped rather than copied.
//
// A file that shrinks while it is viewed takes the pages behind its new end out of the view, and touching
// one of them raises SIGBUS. The layer's SIGBUS handler mends that for its own views: it maps zero pages
// over the view from the faulting page to its end, notes how many bytes the file kept, and lets the access
// resume, so the reader sees zeros where the file's bytes were. Faults outside every view go to the handler
// that was installed before, or end the program as SIGBUS always does.
//
// The handler only reads a table of lock-free atomics and calls the mmap system call directly (not through
// a sanitizer's interceptor), so it is safe in a signal and on any thread.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/api/kernel.h"

namespace {

struct View {
    std::atomic<uintptr_t> start{0}; // 0: a free slot
    std::atomic<uint64_t> length{0};
    std::atomic<uint64_t> keptBytes{0}; // the bytes before the first page the handler replaced
    int file = -1;                      // a duplicate of the viewed file's descriptor, for its size now
};

// Views are made and released on the program's thread only; the handler reads the table from any thread.
constexpr int maxViews = 256;
View views[maxViews];
uintptr_t pageSize = 0;
struct sigaction previousAction {};

void passOn(int signal, siginfo_t* info, void* context) {
    if (previousAction.sa_flags & SA_SIGINFO) {
        if (previousAction.sa_sigaction) {
            previousAction.sa_sigaction(signal, info, context);
            return;
        }
    } else if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
        previousAction.sa_handler(signal);
        return;
    }
    // The faulting access runs again on return and ends the program with the default action.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(SIGBUS, &fallback, nullptr);
}

void onBusError(int signal, siginfo_t* info, void* context) {
    auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (View& view : views) {
        uintptr_t start = view.start.load(std::memory_order_acquire);
        uint64_t length = view.length.load(std::memory_order_acquire);
        if (!start || address < start || address - start >= length) continue;
        uintptr_t page = address & ~(pageSize - 1);
        uintptr_t end = (start + length + pageSize - 1) & ~(pageSize - 1);
        long zeros =
            syscall(SYS_mmap, page, end - page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == -1) break;
        uint64_t kept = view.keptBytes.load();
        while (page - start < kept && !view.keptBytes.compare_exchange_weak(kept, page - start)) {
        }
        return;
    }
    passOn(signal, info, context);
}

bool installHandler() {
    static const bool installed = [] {
        pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGBUS, &action, &previousAction) == 0;
    }();
    return installed;
}

View* findView(const void* start) {
    if (!start) return nullptr;
    for (View& view : views)
        if (view.start.load() == reinterpret_cast<uintptr_t>(start)) return &view;
    return nullptr;
}

} // namespace

const void* MapFileView(HFILE file, uint64_t* size) {
    struct stat info;
    if (!size || fstat(file, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return nullptr;
    auto* slot = std::find_if(std::begin(views), std::end(views), [](View& v) { return !v.start.load(); });
    if (slot == std::end(views) || !installHandler()) return nullptr;
    int kept = fcntl(file, F_DUPFD_CLOEXEC, 0);
    if (kept < 0) return nullptr;
    auto length = static_cast<uint64_t>(info.st_size);
    void* start = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file, 0);
    if (start == MAP_FAILED) {
        close(kept);
        return nullptr;
    }
    madvise(start, length, MADV_WILLNEED);
    slot->file = kept;
    slot->keptBytes.store(length);
    slot->length.store(length);
    slot->start.store(reinterpret_cast<uintptr_t>(start), std::memory_order_release);
    *size = length;
    return start;
}

uint64_t MappedFileSize(const void* view) {
    View* entry = findView(view);
    if (!entry) return 0;
    uint64_t kept = entry->keptBytes.load();
    struct stat info;
    if (fstat(entry->file, &info) == 0) kept = std::min(kept, static_cast<uint64_t>(info.st_size));
    return kept;
}

BOOL UnmapFileView(const void* view) {
    View* entry = findView(view);
    if (!entry) return FALSE;
    uint64_t length = entry->length.load();
    entry->start.store(0, std::memory_order_release);
    munmap(const_cast<void*>(view), length);
    close(entry->file);
    entry->file = -1;
    return TRUE;
}

uint64_t GetMappedFileBytes() {
    uint64_t total = 0;
    for (View& view : views)
        if (view.start.load()) total += view.length.load();
    return total;
}
