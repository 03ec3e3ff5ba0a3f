// The resident memory of the real viewer while it views a 1 GiB file: it loads the file, goes to the end,
// pages up and down, and comes back to the start, driven by a script on the headless host. The figure is
// the peak resident size of the whole program during the run (the kernel's maximum RSS of the child),
// against the target of the file's size plus 16 MiB; the same program without a file is shown for
// comparison. The anonymous share of the resident memory at the end of the run (the memory line's
// "anonymous": what is not the file's mapped pages) is set against the program's without a file. Prints lines
// for bench/run.sh:
//     name ours reference
// in MiB. Data goes to $TESSARAL_BENCH_DATA (a folder of its own when unset, removed at the end).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchDataFolder.h"

namespace {

constexpr uint64_t mib = uint64_t{1} << 20;
constexpr uint64_t fileSize = uint64_t{1} << 30;
constexpr double allowanceMiB = 16;

void writeLines(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    std::string line(79, '.');
    line += '\n';
    for (uint64_t written = 0, number = 1; written < fileSize; written += line.size(), ++number) {
        std::string label = "line " + std::to_string(number) + " ";
        line.replace(0, label.size(), label);
        out.write(line.data(),
                  static_cast<std::streamsize>(std::min<uint64_t>(line.size(), fileSize - written)));
    }
}

struct Run {
    double peakResidentMiB = -1; // -1 when the viewer did not end well
    double anonymousMiB = -1;    // at the script's last memory line
};

double anonymousMiB(const std::string& output) {
    double last = -1;
    std::ifstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (size_t at = line.find(" anonymous "); line.rfind("memory ", 0) == 0 && at != std::string::npos)
            last = std::stod(line.substr(at + 11)) / static_cast<double>(mib);
    return last;
}

// Runs the viewer on the script in dir with the file.
Run runViewer(const std::string& dir, const std::string& script, const char* file) {
    std::ofstream(dir + "/script.txt") << script;
    const std::string output = dir + "/output.txt";
    pid_t child = fork();
    if (child == 0) {
        std::filesystem::current_path(dir);
        setenv("TESSARAL_SYSDIR", dir.c_str(), 1);
        if (!freopen(output.c_str(), "w", stdout)) _exit(127);
        execl(TESSARAL_PROGRAM, TESSARAL_PROGRAM, "--headless", "--script", "script.txt", file, nullptr);
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {static_cast<double>(usage.ru_maxrss) / 1024, anonymousMiB(output)}; // ru_maxrss is in KiB
}

std::string viewingScript() {
    std::string script = "key Ctrl+End\n";
    for (int i = 0; i < 20; ++i)
        script += "key PageUp\n";
    script += "key Ctrl+Home\n";
    for (int i = 0; i < 20; ++i)
        script += "key PageDown\n";
    script += "key Down Down Down Right Right Ctrl+End Up\n";
    // A search through the whole file for a line near its end.
    script += "key Ctrl+Home\nkey Ctrl+F\ntype \"line 13000000 \"\nkey Enter\nmemory\n";
    return script;
}

} // namespace

int main() {
    const BenchDataFolder folder;
    const std::string& dir = folder.path();
    if (dir.empty()) return 1;
    std::ofstream(dir + "/tessaral.ini") << "";
    const std::string file = dir + "/one-GiB.txt";
    writeLines(file);

    Run idleRun = runViewer(dir, "memory\n", nullptr);
    Run viewingRun = runViewer(dir, viewingScript(), file.c_str());
    std::filesystem::remove(file);
    double idle = idleRun.peakResidentMiB;
    double viewing = viewingRun.peakResidentMiB;
    if (idle < 0 || viewing < 0 || idleRun.anonymousMiB < 0 || viewingRun.anonymousMiB < 0) {
        std::fprintf(stderr, "bench_viewer_memory: the viewer did not run to its end\n");
        return 1;
    }
    const double fileMiB = static_cast<double>(fileSize / mib);
    std::printf("# viewer memory: peak resident MiB, without a file %.1f, viewing 1 GiB %.1f\n", idle,
                viewing);
    std::printf("viewer_1GiB_peak_resident_MiB_vs_file_plus_16MiB %.1f %.1f\n", viewing,
                fileMiB + allowanceMiB);
    std::printf("viewer_1GiB_resident_above_file_MiB_vs_16MiB %.1f %.1f\n", viewing - fileMiB, allowanceMiB);
    std::printf("viewer_1GiB_anonymous_above_no_file_MiB_vs_16MiB %.1f %.1f\n",
                viewingRun.anonymousMiB - idleRun.anonymousMiB, allowanceMiB);
    return 0;
}
