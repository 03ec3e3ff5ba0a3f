// The standard control classes of the layer ("button", "edit", "static", "listbox", "combobox",
// "scrollbar"), registered once when the window manager starts, before any program window exists.
#pragma once

namespace platform::controls {

// Registers every standard class; a second call changes nothing, as the classes exist already.
void registerStandardClasses();

} // namespace platform::controls
