// Choosing and starting the host from the program's arguments.
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/host/headless/headless.h"
#include "platform/host/host.h"

namespace platform {

namespace {

constexpr int largestScreenSide = 16384;

// The headless driver that startHost installed, asked by hostFailed, and its answer once it is stopped.
host::HeadlessDriver* headlessDriver = nullptr;
bool stoppedHostFailed = false;

struct HostOptions {
    bool headless = false;
    std::string script;
    std::string screen;
};

// The desktop backend plugs in here: it becomes createSdlDriver of platform/host/sdl/ once that exists.
std::unique_ptr<host::Driver> createDesktopDriver(std::string& error) {
    error = "no desktop host is available in this build; start the program with --headless";
    return nullptr;
}

bool parseScreen(const std::string& text, SIZE& size, std::string& error) {
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    auto [x, widthError] = std::from_chars(text.data(), end, width);
    bool valid = widthError == std::errc() && x != end && (*x == 'x' || *x == 'X');
    if (valid) {
        auto [last, heightError] = std::from_chars(x + 1, end, height);
        valid = heightError == std::errc() && last == end;
    }
    if (!valid || width < 1 || height < 1 || width > largestScreenSide || height > largestScreenSide) {
        error = "--screen takes WIDTHxHEIGHT, each from 1 to " + std::to_string(largestScreenSide) +
                ", not \"" + text + "\"";
        return false;
    }
    size = SIZE{static_cast<int16_t>(width), static_cast<int16_t>(height)};
    return true;
}

// Takes the host's options out of argv, leaving the program's own arguments in order.
bool takeOptions(int& argc, char** argv, HostOptions& options, std::string& error) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto valued = [&](std::string_view name, std::string& value) {
            if (arg.substr(0, name.size()) != name) return false;
            if (arg.size() == name.size()) {
                if (i + 1 >= argc) {
                    error = std::string(name) + " needs a value";
                    return true;
                }
                value = argv[++i];
                return true;
            }
            if (arg[name.size()] != '=') return false;
            value = arg.substr(name.size() + 1);
            return true;
        };
        if (arg == "--headless")
            options.headless = true;
        else if (!valued("--script", options.script) && !valued("--screen", options.screen))
            argv[kept++] = argv[i];
        if (!error.empty()) return false;
    }
    argc = kept;
    argv[argc] = nullptr;
    if (!options.headless && (!options.script.empty() || !options.screen.empty())) {
        error = "--script and --screen need --headless";
        return false;
    }
    return true;
}

bool readScript(const std::string& path, host::Script& script, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    auto parsed = host::parseScript(text.str(), path, error);
    if (!parsed) return false;
    script = std::move(*parsed);
    return true;
}

} // namespace

bool startHost(int& argc, char** argv, std::string& error) {
    if (host::hasDriver()) {
        error = "a host is already running";
        return false;
    }
    HostOptions options;
    if (!takeOptions(argc, argv, options, error)) return false;
    if (!options.headless) {
        auto desktop = createDesktopDriver(error);
        if (!desktop) return false;
        host::installDriver(std::move(desktop));
        return true;
    }
    host::HeadlessOptions headless;
    if (!options.screen.empty() && !parseScreen(options.screen, headless.screen, error)) return false;
    if (!options.script.empty() && !readScript(options.script, headless.script, error)) return false;
    stoppedHostFailed = false;
    auto driver = std::make_unique<host::HeadlessDriver>(std::move(headless));
    headlessDriver = driver.get();
    host::installDriver(std::move(driver));
    return true;
}

void stopHost() {
    stoppedHostFailed = hostFailed();
    headlessDriver = nullptr;
    host::removeDriver();
}

bool hostFailed() {
    return headlessDriver ? headlessDriver->runner().failed() : stoppedHostFailed;
}

} // namespace platform
