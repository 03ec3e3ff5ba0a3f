// Writes a random but reproducible script for the viewer's soak run: the keys of the key table and the
// accelerators, mouse presses, drags and releases anywhere, menu choices from the keyboard, the dialogs
// opened, typed into, accepted and cancelled, files opened, dropped and closed, and the windows cascaded,
// tiled, maximised and minimised. The script starts with a dump and a memory line, checkpoint dumps come
// between the actions, and it ends by bringing the frame back, dumping, closing every file, dumping again
// and measuring the memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

struct GeneratedScript {
    std::string text;
    int dumps = 0;     // dump lines, so that a run that ended early shows how far it came
    int finalDump = 0; // the number (from 1) of the dump taken with every file still open; the next one
                       // follows the closing of them all
};

// files: the names the script may open (some of them missing). steps: the number of random actions. live:
// a writer also appends to live.log (whole lines and halves), rotates, truncates and deletes it between the
// actions, and Follow is switched on and off; without it the script is the same as before that writer.
GeneratedScript generateScript(uint64_t seed, int steps, const std::vector<std::string>& files,
                               bool live = false);

} // namespace soak
