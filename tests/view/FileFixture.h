// Fixtures of the file buffer's tests: the message boxes a failure shows, and running a check in a child
// process. Their files are written into a test_support::TempFolder.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/api/user.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempFolder.h"

using test_support::BoxRecorder;
using test_support::ShownBox;

// The box every failure of the buffer shows: information icon, one OK button.
inline ShownBox informationBox(std::string text, std::string caption) {
    return {std::move(text), std::move(caption), MB_ICONINFORMATION | MB_OK};
}

// Runs body in a forked child and gives its exit code, or -1 when the child did not exit by itself.
inline int runInChild(const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
