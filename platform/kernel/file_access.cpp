// Read-only file access for loading documents.
//
// A name is opened without waiting (O_NONBLOCK: a FIFO without a writer would otherwise hang the program)
// and examined on the opened descriptor, so what is read is the regular file that was checked, even when
// the name was replaced in between.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/api/kernel.h"

namespace {

// A name that stat cannot follow but lstat finds is a symbolic link whose target is missing.
UINT statusFailure(const char* path, int error) {
    struct stat link;
    switch (error) {
    case ENOENT:
        return lstat(path, &link) == 0 && S_ISLNK(link.st_mode) ? FILE_BROKEN_LINK : FILE_NOT_FOUND;
    case ENOTDIR:
        return FILE_NOT_FOUND;
    case ELOOP:
        return FILE_BROKEN_LINK;
    case EACCES:
        return FILE_ACCESS_DENIED;
    case ENAMETOOLONG:
        return FILE_NAME_TOO_LONG;
    default:
        return FILE_STATUS_FAILED;
    }
}

} // namespace

BOOL GetFileStatus(LPCSTR path, FILESTATUS* status) {
    if (!status) return FALSE;
    *status = FILESTATUS{};
    if (!path) {
        status->failure = FILE_NOT_FOUND;
        return FALSE;
    }
    struct stat info;
    if (stat(path, &info) != 0) {
        status->failure = statusFailure(path, errno);
        return FALSE;
    }
    status->size = static_cast<uint64_t>(info.st_size);
    status->regular = S_ISREG(info.st_mode) ? TRUE : FALSE;
    status->directory = S_ISDIR(info.st_mode) ? TRUE : FALSE;
    return TRUE;
}

HFILE _lopen(LPCSTR path, int mode) {
    if (!path || mode != OF_READ) return HFILE_ERROR;
    int file = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) return HFILE_ERROR;
    struct stat info;
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(file);
        return HFILE_ERROR;
    }
    return file;
}

int64_t _hreadAt(HFILE file, void* buffer, uint64_t bytes, uint64_t offset) {
    if (!buffer || offset > static_cast<uint64_t>(INT64_MAX)) return HFILE_ERROR;
    for (;;) {
        ssize_t count = pread(file, buffer, bytes, static_cast<off_t>(offset));
        if (count >= 0) return count;
        if (errno != EINTR) return HFILE_ERROR;
    }
}

HFILE _lclose(HFILE file) {
    return close(file) == 0 ? 0 : HFILE_ERROR;
}
