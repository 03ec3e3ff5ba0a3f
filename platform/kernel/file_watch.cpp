// WatchFile: each watch keeps what its name stood for at the last look (the file's device and inode, size
// and time of the last write) and compares it with the file's status when it looks again. inotify on the
// file's folder tells which watches need a look, so that a quiet file costs nothing but one read of the
// inotify descriptor per look; a watch on a file system that inotify does not hear (network file systems)
// or without inotify takes the file's status every pollMs instead.
#include "platform/kernel/file_watch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>

namespace platform::kernel {

namespace {

constexpr uint32_t pollMs = 500;
// While inotify watches: the longest wait for input between looks, as nothing wakes the program for them.
constexpr uint32_t inotifyLookMs = 100;
// How long a name must stand for nothing before its file counts as gone rather than being rotated.
constexpr uint32_t goneAfterMs = 1000;

struct Seen {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t writtenNs = 0;
};

struct Watch {
    HWND window = 0;
    std::string path;
    int folderWatch = -1; // the inotify watch of the file's folder, or -1 when the file is polled
    Seen seen;
    bool goneReported = false;
    DWORD missingSince = 0;
    DWORD nextPoll = 0;
    bool dirty = false; // inotify reported something in the folder since the last look
};

struct Watches {
    std::map<UINT, Watch> byId;
    UINT lastId = 0;
    int inotify = -2; // -2 not yet opened, -1 unavailable
    bool pollAlways = false;
    bool looked = false;
    DWORD lastLook = 0;
};

Watches& watches() {
    static Watches instance;
    return instance;
}

Seen statusOf(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return Seen{};
    return Seen{true, st.st_dev, st.st_ino, st.st_size,
                int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
}

// File systems whose changes made elsewhere inotify does not hear: NFS, SMB and CIFS, FUSE, 9P, AFS,
// Ceph.
bool heardByInotify(const std::string& folder) {
    struct statfs fs;
    if (statfs(folder.c_str(), &fs) != 0) return false;
    for (unsigned long remote : {0x6969UL, 0x517BUL, 0xFF534D42UL, 0xFE534D42UL, 0x65735546UL, 0x01021997UL,
                                 0x5346414FUL, 0x00C36400UL})
        if (static_cast<unsigned long>(fs.f_type) == remote) return false;
    return true;
}

int inotifyDescriptor() {
    Watches& w = watches();
    if (w.inotify == -2) {
        w.inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (w.inotify < 0) w.inotify = -1;
    }
    return w.inotify;
}

int watchFolder(const std::string& path) {
    if (watches().pollAlways) return -1;
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = inotifyDescriptor();
    if (fd < 0 || !heardByInotify(folder)) return -1;
    // Events of the files in the folder: their data, their status, and names that come and go.
    return inotify_add_watch(fd, folder.c_str(),
                             IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                 IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF);
}

void releaseFolder(int folderWatch) {
    if (folderWatch < 0) return;
    Watches& w = watches();
    // A folder watched for several files is one inotify watch: it goes with its last file.
    for (const auto& [id, watch] : w.byId)
        if (watch.folderWatch == folderWatch) return;
    inotify_rm_watch(w.inotify, folderWatch);
}

// Marks the watches whose folders inotify reported on; all of them when its queue overflowed.
void readInotify() {
    Watches& w = watches();
    if (w.inotify < 0) return;
    alignas(inotify_event) char buffer[8192];
    while (true) {
        ssize_t got = read(w.inotify, buffer, sizeof buffer);
        if (got <= 0) return;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            for (auto& [id, watch] : w.byId)
                if (watch.folderWatch == event->wd || (event->mask & IN_Q_OVERFLOW)) watch.dirty = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

// What changed since the watch last looked, as FILE_CHANGE_ bits; 0 for nothing (yet).
LPARAM compare(Watch& watch, DWORD now) {
    Seen current = statusOf(watch.path);
    Seen& was = watch.seen;
    if (!current.exists) {
        if (was.exists) {
            was = Seen{};
            watch.missingSince = now;
        }
        if (watch.goneReported || now - watch.missingSince < goneAfterMs) return 0;
        watch.goneReported = true;
        return FILE_CHANGE_GONE;
    }
    LPARAM what = 0;
    if (!was.exists || current.device != was.device || current.inode != was.inode)
        what = FILE_CHANGE_REPLACED | FILE_CHANGE_DATA;
    else if (current.size != was.size || current.writtenNs != was.writtenNs)
        what = FILE_CHANGE_DATA;
    // A name that came back after it was reported gone is a file of its own, not news of the old one.
    if (watch.goneReported && !was.exists) what = 0;
    was = current;
    return what;
}

bool missingPending(const Watch& watch) {
    return !watch.seen.exists && !watch.goneReported;
}

} // namespace

bool lookForFileChanges(DWORD now, const std::function<bool(const FileChange&)>& post) {
    Watches& w = watches();
    if (w.byId.empty() || (w.looked && now == w.lastLook)) return false;
    w.looked = true;
    w.lastLook = now;
    readInotify();
    bool found = false;
    for (auto it = w.byId.begin(); it != w.byId.end();) {
        Watch& watch = it->second;
        bool due = watch.folderWatch < 0 ? static_cast<int32_t>(now - watch.nextPoll) >= 0
                                         : watch.dirty || missingPending(watch);
        LPARAM what = 0;
        if (due) {
            watch.dirty = false;
            if (watch.folderWatch < 0) watch.nextPoll = now + pollMs;
            what = compare(watch, now);
        }
        if (what && !post(FileChange{watch.window, it->first, what})) {
            int folder = watch.folderWatch;
            it = w.byId.erase(it);
            releaseFolder(folder);
            continue;
        }
        found = found || what;
        ++it;
    }
    return found;
}

std::optional<uint32_t> timeUntilFileLook(DWORD now) {
    Watches& w = watches();
    std::optional<uint32_t> until;
    for (const auto& [id, watch] : w.byId) {
        uint32_t wait = inotifyLookMs;
        if (watch.folderWatch < 0) {
            int32_t left = static_cast<int32_t>(watch.nextPoll - now);
            wait = static_cast<uint32_t>(std::max(left, 1));
        }
        if (missingPending(watch)) {
            int32_t left = static_cast<int32_t>(watch.missingSince + goneAfterMs - now);
            wait = std::min(wait, static_cast<uint32_t>(std::max(left, 1)));
        }
        until = std::min(until.value_or(wait), wait);
    }
    return until;
}

void pollFilesAlways(bool on) {
    watches().pollAlways = on;
}

} // namespace platform::kernel

UINT WatchFile(HWND window, LPCSTR path) {
    using namespace platform::kernel;
    Watches& w = watches();
    if (!path || !*path) return 0;
    UINT id = w.lastId;
    do {
        id = id == 0xFFFF ? 1 : id + 1;
    } while (w.byId.count(id) && id != w.lastId);
    if (w.byId.count(id)) return 0;
    w.lastId = id;
    Watch watch;
    watch.window = window;
    watch.path = path;
    watch.folderWatch = watchFolder(watch.path);
    watch.seen = statusOf(watch.path);
    w.byId.emplace(id, std::move(watch));
    return id;
}

BOOL UnwatchFile(UINT watch) {
    using namespace platform::kernel;
    Watches& w = watches();
    auto it = w.byId.find(watch);
    if (it == w.byId.end()) return FALSE;
    int folder = it->second.folderWatch;
    w.byId.erase(it);
    releaseFolder(folder);
    return TRUE;
}
