// A child program of a test, with its standard input and output on pipes and its own environment
// additions, read line by line with a time limit, generous for a loaded machine.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

class Process {
public:
    // Starts program with arguments; environment entries set here override (an empty value removes the
    // variable). Standard error goes with the output when asked, else it stays the test's own.
    Process(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
            bool withErrors = false);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void send(const std::string& line);
    // The next line of output that the predicate accepts, skipping the others; none at the limit or at
    // the end of the output.
    std::optional<std::string> waitFor(const std::function<bool(const std::string&)>& wanted,
                                       std::chrono::milliseconds limit = std::chrono::seconds(30));
    std::optional<std::string> waitForPrefix(const std::string& prefix,
                                             std::chrono::milliseconds limit = std::chrono::seconds(30));
    // Every line read so far, for the messages of failed checks.
    const std::vector<std::string>& transcript() const { return transcript_; }
    // Waits for the program to end; its exit status, or none when it had to be killed after the limit.
    std::optional<int> wait(std::chrono::milliseconds limit = std::chrono::seconds(30));

private:
    std::optional<std::string> nextLine(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    std::vector<std::string> transcript_;
    bool ended_ = false;
};

// Runs a program to its end and returns its standard output; none when it fails or does not start.
std::optional<std::string> runForOutput(const std::vector<std::string>& command,
                                        const std::map<std::string, std::string>& environment);

} // namespace desktop
