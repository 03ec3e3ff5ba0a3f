// The one installed host driver.
#include <cassert>

#include "platform/host/host.h"

namespace platform::host {

namespace {
std::unique_ptr<Driver>& installed() {
    static std::unique_ptr<Driver> driver;
    return driver;
}
} // namespace

Driver& driver() {
    // Calling into the host before one is started is a programming error of the layer.
    assert(installed() && "no host driver installed");
    return *installed();
}

bool hasDriver() { return installed() != nullptr; }

void installDriver(std::unique_ptr<Driver> driver) { installed() = std::move(driver); }

void removeDriver() { installed().reset(); }

} // namespace platform::host
