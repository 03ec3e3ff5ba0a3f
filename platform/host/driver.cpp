// The one installed host driver.
#include "platform/api/check.h"
#include "platform/host/host.h"

namespace platform::host {

namespace {
// Not destroyed at exit on purpose: a program that exits without stopping its host, as Xlib makes it do when
// the connection to the display is lost, must not take its windows down over that connection (SDL would
// wait for an answer that never comes, and the process would spin instead of ending).
Driver*& installed() {
    static Driver* driver = nullptr;
    return driver;
}
} // namespace

Driver& driver() {
    TESSARAL_CHECK(installed(), "a call into the host before a driver is installed");
    return *installed();
}

bool hasDriver() {
    return installed() != nullptr;
}

void installDriver(std::unique_ptr<Driver> driver) {
    delete installed();
    installed() = driver.release();
}

void removeDriver() {
    delete installed();
    installed() = nullptr;
}

} // namespace platform::host
