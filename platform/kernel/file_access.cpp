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

BOOL GetFileStatus(LPCSTR path, FILESTATUS* status) {
    struct stat info;
    if (!path || !status || stat(path, &info) != 0) return FALSE;
    status->size = static_cast<uint64_t>(info.st_size);
    status->regular = S_ISREG(info.st_mode) ? TRUE : FALSE;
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
