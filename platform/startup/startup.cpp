// Choosing and starting the host from the program's arguments (the calls of platform/api/startup.h). The
// start-up is the top of the layer, the one part that knows both hosts and the script driver: on the
// headless host it attaches the script driver as the host's input.
#include "platform/automation/script.h"
#include "platform/automation/script_driver.h"
#include "platform/host/headless/headless.h"
#include "platform/host/host.h"
#include "platform/host/sdl/sdl_driver.h"
#include "platform/startup/host_options.h"
#include "platform/user/clipboard_release.h"

namespace platform {

namespace {

// The script driver that startHost attached to the headless host, asked by hostFailed, and its answer once
// the host is stopped.
automation::ScriptDriver* scriptDriver = nullptr;
bool stoppedHostFailed = false;

std::unique_ptr<host::Driver> createDesktopDriver(std::string& error) {
    return host::createSdlDriver(error);
}

} // namespace

bool startHost(int& argc, char** argv, std::string& error) {
    if (host::hasDriver()) {
        error = "a host is already running";
        return false;
    }
    startup::HostOptions options;
    if (!startup::takeHostOptions(argc, argv, options, error)) return false;
    if (!options.headless) {
        auto desktop = createDesktopDriver(error);
        if (!desktop) return false;
        host::installDriver(std::move(desktop));
        return true;
    }
    automation::Script script;
    if (!options.script.empty()) {
        auto read = automation::readScriptFile(options.script, error);
        if (!read) return false;
        script = std::move(*read);
    }
    stoppedHostFailed = false;
    auto driver = std::make_unique<host::HeadlessDriver>(options.screen);
    scriptDriver = &automation::ScriptDriver::attach(*driver, std::move(script));
    host::installDriver(std::move(driver));
    return true;
}

void stopHost() {
    stoppedHostFailed = hostFailed();
    user::releaseClipboard();
    scriptDriver = nullptr;
    host::removeDriver();
}

bool hostFailed() {
    return scriptDriver ? scriptDriver->runner().failed() : stoppedHostFailed;
}

} // namespace platform
