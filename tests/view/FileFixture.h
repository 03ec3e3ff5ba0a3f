// Fixtures of the file buffer's tests: a temporary folder with files written into it, the message boxes
// shown while a recorder lives, and running a check in a child process.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/user/message_box_responder.h"

struct ShownBox {
    std::string text;
    std::string caption;
    UINT type = 0;
    bool operator==(const ShownBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownBox& box) {
    return out << "[" << box.caption << "] " << box.text << " (type " << box.type << ")";
}

class BoxRecorder {
public:
    BoxRecorder()
        : previous(
              platform::user::setMessageBoxResponder([this](HWND, LPCSTR text, LPCSTR caption, UINT type) {
                  boxes.push_back({text ? text : "", caption ? caption : "", type});
                  return IDOK;
              })) {}
    ~BoxRecorder() { platform::user::setMessageBoxResponder(std::move(previous)); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<ShownBox> boxes;

private:
    platform::user::MessageBoxResponder previous;
};

// The box every failure of the buffer shows: information icon, one OK button.
inline ShownBox informationBox(std::string text, std::string caption) {
    return {std::move(text), std::move(caption), MB_ICONINFORMATION | MB_OK};
}

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/tessaral-view-XXXXXX";
        if (mkdtemp(pattern)) path = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }

    std::string path;
};

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs body in a forked child and gives its exit code, or -1 when the child did not exit by itself.
inline int runInChild(const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
