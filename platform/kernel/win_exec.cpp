// WinExec: starts a program found on PATH with posix_spawnp, without a shell, so that no character of a
// file name (";", "$(...)", quotes) can run anything. The command line is split at blanks into the
// program and its arguments; WinExecWithArgument adds one argument that is not split. The program is not
// waited for; a SIGCHLD handler reaps the children started here (and only those, so other code waiting for
// its own children is not disturbed), which leaves none of them a zombie.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/api/kernel.h"

extern char** environ;

namespace {

// The documented error values of WinExec.
constexpr UINT outOfMemory = 0;
constexpr UINT fileNotFound = 2;
constexpr UINT pathNotFound = 3;
constexpr UINT accessDenied = 5;
constexpr UINT notEnoughMemory = 8;
constexpr UINT invalidExecutable = 11;
// Any value of 32 or more means success; the original gave the new program's instance handle.
constexpr UINT started = 33;

// The children not yet reaped; 0 marks a free slot. The signal handler reads it, so it is lock-free.
constexpr size_t maxChildren = 256;
std::atomic<pid_t> children[maxChildren];
struct sigaction previousAction;

void reapChildren() {
    for (std::atomic<pid_t>& slot : children) {
        pid_t pid = slot.load();
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid) slot.compare_exchange_strong(pid, 0);
    }
}

void onChildExit(int signal, siginfo_t* info, void* context) {
    int savedErrno = errno;
    reapChildren();
    errno = savedErrno;
    if (previousAction.sa_flags & SA_SIGINFO) {
        if (previousAction.sa_sigaction) previousAction.sa_sigaction(signal, info, context);
    } else if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
        previousAction.sa_handler(signal);
    }
}

// When SIGCHLD is ignored the system reaps every child itself, and the handler stays out of the way.
void installReaper() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction current {};
    if (sigaction(SIGCHLD, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
        current.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_sigaction = onChildExit;
    action.sa_flags = SA_SIGINFO | SA_RESTART | SA_NOCLDSTOP;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, &previousAction);
}

std::atomic<pid_t>* freeSlot() {
    for (std::atomic<pid_t>& slot : children)
        if (slot.load() == 0) return &slot;
    return nullptr;
}

UINT errorValue(int error) {
    switch (error) {
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return pathNotFound;
    case EACCES:
    case EPERM:
    case ETXTBSY:
        return accessDenied;
    case ENOEXEC:
        return invalidExecutable;
    case ENOMEM:
        return outOfMemory;
    default:
        return notEnoughMemory;
    }
}

std::vector<std::string> splitAtBlanks(const char* line) {
    std::vector<std::string> words;
    for (const char* p = line; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        const char* start = p;
        while (*p && *p != ' ')
            ++p;
        words.emplace_back(start, p);
    }
    return words;
}

// Starts the program words[0] with all the words as its arguments.
UINT start(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    installReaper();
    reapChildren();
    std::atomic<pid_t>* slot = freeSlot();
    if (!slot) return notEnoughMemory;

    // The child starts with the default actions for the signals this process may ignore or catch.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, arguments[0], nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) return errorValue(error);

    slot->store(pid);
    // The child may have ended before its slot was filled, its SIGCHLD finding nothing to reap.
    if (waitpid(pid, nullptr, WNOHANG) == pid) slot->store(0);
    return started;
}

} // namespace

// The show command is the started program's own business on this desktop.
UINT WinExec(LPCSTR commandLine, UINT) {
    std::vector<std::string> words = splitAtBlanks(commandLine ? commandLine : "");
    if (words.empty()) return fileNotFound;
    return start(std::move(words));
}

UINT WinExecWithArgument(LPCSTR commandLine, LPCSTR lastArgument, UINT) {
    std::vector<std::string> words = splitAtBlanks(commandLine ? commandLine : "");
    if (words.empty() || !lastArgument) return fileNotFound;
    words.emplace_back(lastArgument);
    return start(std::move(words));
}
