// The program's entry: the options of a Linux program, then the viewer with the file names of the command
// line.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/CommandLine.h"
#include "app/runViewer.h"
#include "framework/core/Application.h"
#include "platform/api/startup.h"
#include "platform/api/user.h"

namespace {

constexpr const char* usage =
    "Usage: tessaral [--iconic] [--headless [--script FILE] [--screen WxH]] [FILE...]\n"
    "Orvane Rova Varuer, a read-only viewer of text files: each FILE opens in a\n"
    "window of its own. File > Reload (F5) reads a window's file again; File > Follow\n"
    "(Shift+F5) shows what is written to it as it grows, like tail -F.\n"
    "\n"
    "  --iconic   start with the frame minimised\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// The program is the one module; the platform answers every instance handle for it.
constexpr HINSTANCE programInstance = 1;

bool hasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

// Takes the option out of the arguments, so that it is not read as a file name; true when it was there.
bool takeOption(int& argc, char** argv, const char* option) {
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (hasOption(argc, argv, "--help")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (hasOption(argc, argv, "--version")) {
        std::puts("tessaral " TESSARAL_VERSION);
        return 0;
    }
    std::string error;
    if (!platform::startHost(argc, argv, error)) {
        std::fprintf(stderr, "tessaral: %s\n", error.c_str());
        return 2;
    }
    // A minimised start does not take the activation, as a program started as an icon.
    int showCommand = takeOption(argc, argv, "--iconic") ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL;
    std::string commandLine = joinArguments(argc - 1, argv + 1);
    application = new Application(programInstance, 0, commandLine.c_str(), showCommand);
    runViewer(*application, fileNamesOf(argc - 1, argv + 1));
    int exitCode = application->exitCode;
    delete application;
    application = nullptr;
    platform::stopHost();
    return platform::hostFailed() ? 1 : exitCode;
}
