/*
 * Ties a script to the headless desktop. The desktop holds the driver as its input and asks it for
 * events, which the runner supplies; the runner in turn reaches windows, menus and dumps through
 * the driver's private overrides, which pass the work to the lookup, menu and dump functions.
 */
#include "platform/automation/script_driver.h"

#include <memory>

#include "platform/automation/dump.h"
#include "platform/automation/menu_texts.h"
#include "platform/automation/window_lookup.h"

namespace platform::automation {

ScriptDriver& ScriptDriver::attach(host::VirtualDesktop& desktop, Script script, ScriptEnd atEnd,
                                   std::function<void(const std::string&)> output) {
    std::unique_ptr<ScriptDriver> driver(
        new ScriptDriver(desktop, std::move(script), std::move(atEnd), std::move(output)));
    // Taken before the move empties the pointer. The object itself stays in place, so the
    // reference lasts as long as the desktop keeps its input.
    ScriptDriver& attached = *driver;
    desktop.setInput(std::move(driver));
    return attached;
}

ScriptDriver::ScriptDriver(host::VirtualDesktop& desktop, Script script, ScriptEnd atEnd,
                           std::function<void(const std::string&)> output)
    : desktop_(desktop), runner_(desktop, *this, std::move(script), std::move(atEnd), std::move(output)) {}

std::optional<POINT> ScriptDriver::pointOf(const Target& target, std::string& error) {
    return targetPoint(target, error);
}

bool ScriptDriver::chooseMenu(const std::vector<std::string>& path, std::string& error) {
    return chooseMenuItemByTexts(path, error);
}

std::string ScriptDriver::dumpText() {
    return dumpScreen(desktop_);
}

} // namespace platform::automation
