// The watches of WatchFile (file_watch.cpp): the file system's side of the file-change notification. The
// message queue asks when to look next and looks when the program waits; what it finds it posts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/api/user.h"

namespace platform::kernel {

struct FileChange {
    HWND window;
    UINT watch;
    LPARAM what; // FILE_CHANGE_ bits
};

// Looks for changes, unless the clock (now, in milliseconds) has not moved since the last look; each change
// found goes to post, which answers false when the watch's window is gone (the watch then ends). True when
// a change was found.
bool lookForFileChanges(DWORD now, const std::function<bool(const FileChange&)>& post);
// How long the program may wait for input before the next look; none while nothing is watched.
std::optional<uint32_t> timeUntilFileLook(DWORD now);
// Makes every watch made from now on take the file's status in place of inotify, as where the file system
// reports no changes; for tests of that way.
void pollFilesAlways(bool on);

} // namespace platform::kernel
