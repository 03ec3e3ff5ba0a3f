/*
 * Runs child programs and talks to them over pipes, either as a long-lived Process or as a single
 * runForOutput call that collects everything a command prints. Both start the child through spawn,
 * which sets up its descriptors and environment. A Process sends lines to the child's standard
 * input and reads its output into a buffer, from which nextLine cuts whole lines; the waiting
 * methods are built on that. Its destructor ends and reaps a child that is still running.
 */
#include "tests/desktop/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace desktop {

namespace {

// Copies the current environment except for the names in changes, then adds those with a value. An
// empty value therefore removes a variable: {"A", ""} drops A, while {"A", "1"} replaces it or
// adds it.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        std::string name = entry.substr(0, entry.find('='));
        if (!changes.count(name)) entries.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged while
// they are used. The closing null marks the end of the list for posix_spawnp.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the command with the given descriptors as its standard input and output (-1: inherited).
pid_t spawn(std::vector<std::string> command, const std::map<std::string, std::string>& environment, int in,
            int out, bool withErrors = false) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    if (out >= 0 && withErrors) posix_spawn_file_actions_adddup2(&actions, out, STDERR_FILENO);
    std::vector<std::string> env = environmentWith(environment);
    auto argv = pointersTo(command);
    auto envp = pointersTo(env);
    pid_t pid = -1;
    // Searches PATH for the command. A failed start is reported to the callers as -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

} // namespace

Process::Process(const std::vector<std::string>& command,
                 const std::map<std::string, std::string>& environment, bool withErrors) {
    int in[2], out[2];
    // Close-on-exec keeps these ends out of every child; the dup2 copies made in spawn do not
    // inherit the flag and stay open. A stray copy of a write end would hold back end of file.
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    pid_ = spawn(command, environment, in[0], out[1], withErrors);
    close(in[0]);
    // The parent must drop its copy of the write end, or read would never report end of file after
    // the child has gone.
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
}

Process::~Process() {
    if (input_ >= 0) close(input_);
    // Asked to end first, so that a display server removes its socket; killed when it does not.
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGTERM);
        if (!wait(std::chrono::seconds(2))) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    if (output_ >= 0) close(output_);
}

// A pipe may take only part of the text, so the loop goes on from where the last write stopped.
void Process::send(const std::string& line) {
    std::string text = line + "\n";
    const char* at = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(input_, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        at += n;
        left -= static_cast<size_t>(n);
    }
}

// Takes a complete line from the buffer before looking at the deadline, so lines already read are
// returned even when time is up. If "a\nb" arrives, "a" is returned and "b" stays until its
// newline comes. At end of file an unfinished line is not returned.
std::optional<std::string> Process::nextLine(std::chrono::steady_clock::time_point deadline) {
    while (true) {
        size_t end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            transcript_.push_back(line);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{output_, POLLIN, 0};
        int got = poll(&ready, 1, static_cast<int>(left.count()));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        char chunk[4096];
        ssize_t n = read(output_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

// One deadline covers the whole search, however many lines pass. Lines that do not match are
// consumed and remain only in the transcript, so waits must follow the order of the output.
std::optional<std::string> Process::waitFor(const std::function<bool(const std::string&)>& wanted,
                                            std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (auto line = nextLine(deadline))
        if (wanted(*line)) return line;
    return std::nullopt;
}

std::optional<std::string> Process::waitForPrefix(const std::string& prefix,
                                                  std::chrono::milliseconds limit) {
    return waitFor([&](const std::string& line) { return line.rfind(prefix, 0) == 0; }, limit);
}

// Polls every 10 ms without blocking in waitpid. The status is returned only by the call that
// reaps the child; later calls return nullopt at once. Death by a signal gives 128 plus its
// number, so SIGTERM (15) gives 143.
std::optional<int> Process::wait(std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0 && !ended_) {
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            ended_ = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

std::optional<std::string> runForOutput(const std::vector<std::string>& command,
                                        const std::map<std::string, std::string>& environment) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    pid_t pid = spawn(command, environment, -1, out[1]);
    close(out[1]);
    std::string text;
    char chunk[65536];
    // Reads to end of file before waiting for the exit: a child with more output than the pipe
    // holds would block in write and never end.
    while (pid > 0) {
        ssize_t n = read(out[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(chunk, static_cast<size_t>(n));
    }
    close(out[0]);
    if (pid <= 0) return std::nullopt;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Output counts only when the command exits with 0; otherwise the collected text is dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

} // namespace desktop
