// Profile files on disk: reading them whole, replacing them through a file beside and a rename.
#include "platform/kernel/profile_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "platform/kernel/module_path.h"

namespace platform::kernel {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, reporting the error that a delayed write may only show here.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string parentOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool createDirectories(const std::string& path) {
    if (path.empty() || path == "/" || path == ".") return true;
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return true;
    if (errno != ENOENT) return false;
    return createDirectories(parentOf(path)) && (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST);
}

// A link is followed, so that the file it points to is replaced and the link kept.
bool resolveTarget(const std::string& path, std::string& target) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        target = path;
        return true;
    }
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) return false;
    target = resolved;
    return true;
}

// A new file of a name no other file has, beside the target. Created with mode 0666 so that the umask
// gives a new settings file the permissions any new file gets.
int createUniqueBeside(const std::string& target, std::string& tempPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = parentOf(target) + "/." + nameOf(target) + "." + std::to_string(::getpid()) + "." +
                   std::to_string(++counter);
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the rename that put the new file in place survive a crash of the machine.
void syncDirectory(const std::string& directory) {
    FileDescriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
}

// The process id in a name that createUniqueBeside gives for the target (".NAME.PID.N"), or 0.
pid_t writerOf(const std::string& entry, const std::string& target) {
    const std::string prefix = "." + nameOf(target) + ".";
    if (entry.compare(0, prefix.size(), prefix) != 0) return 0;
    size_t dot = entry.find('.', prefix.size());
    auto digits = [&](size_t from, size_t to) {
        if (from >= to || to - from > 9) return false;
        for (size_t i = from; i < to; ++i)
            if (entry[i] < '0' || entry[i] > '9') return false;
        return true;
    };
    if (dot == std::string::npos || !digits(prefix.size(), dot) || !digits(dot + 1, entry.size())) return 0;
    return static_cast<pid_t>(std::stol(entry.substr(prefix.size(), dot - prefix.size())));
}

// New files a writer of the target left behind when it was killed mid-write: only files of this user,
// named as this layer names them, whose process is gone. Once a run for each target. The set of targets
// swept outlives the program's static objects, because the writes held at exit reach the files after
// those are gone.
void removeStaleFilesBeside(const std::string& target) {
    static auto* swept = new std::set<std::string>;
    if (!swept->insert(target).second) return;
    const std::string directory = parentOf(target);
    DIR* folder = ::opendir(directory.c_str());
    if (!folder) return;
    while (dirent* entry = ::readdir(folder)) {
        pid_t writer = writerOf(entry->d_name, target);
        if (writer <= 0 || writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        const std::string path = directory + "/" + entry->d_name;
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::getuid())
            ::unlink(path.c_str());
    }
    ::closedir(folder);
}

int createBeside(const std::string& target, std::string& tempPath) {
    int fd = createUniqueBeside(target, tempPath);
    const std::string directory = parentOf(target);
    if (fd < 0 && errno == ENOENT && directory == systemDirectory() && createDirectories(directory))
        fd = createUniqueBeside(target, tempPath);
    return fd;
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

ProfileFileText readProfileFile(const std::string& path) {
    ProfileFileText result;
    std::string target;
    if (resolveTarget(path, target)) removeStaleFilesBeside(target);
    // Non-blocking, so that a pipe in the file's place cannot hang the program on opening.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        result.status =
            errno == ENOENT || errno == ENOTDIR ? ProfileReadStatus::Missing : ProfileReadStatus::Unreadable;
        return result;
    }
    result.status = ProfileReadStatus::Unreadable;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<uint64_t>(status.st_size) > maxProfileFileSize)
        return result;

    std::string text(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            // The file grew since fstat: read on, within the limit.
            if (text.size() >= maxProfileFileSize) return result;
            text.resize(std::min(maxProfileFileSize, text.size() + 4096));
        }
        ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return result;
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    text.resize(filled);
    result.status = ProfileReadStatus::Read;
    result.text = std::move(text);
    return result;
}

bool replaceProfileFile(const std::string& path, std::string_view content) {
    std::string target;
    if (!resolveTarget(path, target)) return false;
    removeStaleFilesBeside(target);

    struct stat status {};
    bool exists = ::stat(target.c_str(), &status) == 0;
    if (exists && (!S_ISREG(status.st_mode) || ::access(target.c_str(), W_OK) != 0)) return false;

    std::string tempPath;
    FileDescriptor temp(createBeside(target, tempPath));
    if (temp.get() < 0) return false;
    bool written = (!exists || ::fchmod(temp.get(), status.st_mode & 07777) == 0) &&
                   writeAll(temp.get(), content) && ::fsync(temp.get()) == 0;
    written = temp.close() && written;
    if (!written || ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    syncDirectory(parentOf(target));
    return true;
}

bool canReplaceProfileFile(const std::string& path) {
    std::string target;
    if (!resolveTarget(path, target)) return false;
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 &&
        (!S_ISREG(status.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return false;
    const std::string directory = parentOf(target);
    if (::access(directory.c_str(), W_OK | X_OK) == 0) return true;
    // The system directory is made on the first write.
    return errno == ENOENT && directory == systemDirectory();
}

} // namespace platform::kernel
