// Writes to profile files, held in memory while the burst of calls that made them lasts and then written
// to each file once. A program writing its settings key by key thus costs one atomic, durable replacement
// of the file instead of one for each key. The message loop ends a burst when it takes the program's next
// message; the program's exit ends the last one.
#pragma once

#include <string>

#include "platform/kernel/profile_storage.h"

namespace platform::kernel {

// The file's text with the writes held for it: what every read of the file sees.
ProfileFileText heldProfileText(const std::string& path);

// Holds a write: the value of the key in the section, the key removed when value is null, the whole section
// when key is null. False when the file cannot be read or written; a write that changes nothing is done.
bool holdProfileWrite(const std::string& path, const char* section, const char* key, const char* value);

// Writes every file that has held writes, once each; false when a file could not be written (its writes
// are then lost, and the file keeps its earlier content).
bool flushProfileWrites();

} // namespace platform::kernel
