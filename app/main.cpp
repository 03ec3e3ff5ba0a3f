// The program's entry: the options of a Linux program, then the viewer with the file names of the command
// line.
#include <cstdio>
#include <cstring>

#include "app/CommandLine.h"

namespace {

constexpr const char* usage = "Usage: tessaral [--headless [--script FILE] [--screen WxH]] [FILE...]\n"
                              "Orvane Rova Varuer, a read-only viewer of text files: each FILE opens in a\n"
                              "window of its own.\n"
                              "\n"
                              "  --help     show this help and exit\n"
                              "  --version  show the version and exit\n";

bool hasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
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
    // FIXME: the Application object and runViewer take the command line from here once the viewer exists.
    std::string commandLine = joinArguments(argc - 1, argv + 1);
    std::fprintf(stderr, "tessaral: the viewer is not built yet (%zu file names on the command line)\n",
                 splitCommandLine(commandLine.c_str()).size());
    return 2;
}
