// Choosing and starting the host from the program's arguments (the calls of platform/api/startup.h).
#include "platform/host/headless/headless.h"
#include "platform/host/headless/host_options.h"
#include "platform/host/host.h"
#include "platform/host/sdl/sdl_driver.h"
#include "platform/user/clipboard_release.h"

namespace platform {

namespace {

// The headless driver that startHost installed, asked by hostFailed, and its answer once it is stopped.
host::HeadlessDriver* headlessDriver = nullptr;
bool stoppedHostFailed = false;

std::unique_ptr<host::Driver> createDesktopDriver(std::string& error) {
    return host::createSdlDriver(error);
}

} // namespace

// The check for a running host comes before the arguments are read, so a refused second start
// leaves argc and argv untouched.
bool startHost(int& argc, char** argv, std::string& error) {
    if (host::hasDriver()) {
        error = "a host is already running";
        return false;
    }
    host::HostOptions options;
    if (!host::takeHostOptions(argc, argv, options, error)) return false;
    if (!options.headless) {
        auto desktop = createDesktopDriver(error);
        if (!desktop) return false;
        host::installDriver(std::move(desktop));
        return true;
    }
    host::HeadlessOptions headless;
    headless.screen = options.screen;
    if (!options.script.empty()) {
        auto script = host::readScriptFile(options.script, error);
        if (!script) return false;
        headless.script = std::move(*script);
    }
    // Cleared only after the script has been read: a headless start that fails earlier leaves the
    // previous run's answer in place for hostFailed.
    stoppedHostFailed = false;
    auto driver = std::make_unique<host::HeadlessDriver>(std::move(headless));
    // Taken before the move, which leaves the local pointer empty. The installed host owns the
    // driver; this one only looks at it.
    headlessDriver = driver.get();
    host::installDriver(std::move(driver));
    return true;
}

void stopHost() {
    // Asked first, while headlessDriver still leads to the runner; from then on hostFailed answers
    // from the stored value. The pointer is cleared before the driver is removed, so it never
    // outlasts it.
    stoppedHostFailed = hostFailed();
    user::releaseClipboard();
    headlessDriver = nullptr;
    host::removeDriver();
}

bool hostFailed() {
    return headlessDriver ? headlessDriver->runner().failed() : stoppedHostFailed;
}

} // namespace platform
