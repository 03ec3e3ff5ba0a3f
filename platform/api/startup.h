// The program's start-up and end. These calls are extensions of this layer, not calls of the original
// platform, which had its host running before a program started: a program's entry calls startHost before
// its first window call and stopHost after its last.
#pragma once

#include <string>

namespace platform {

// Chooses and starts the host from the program's arguments: "--headless" (optionally "--script FILE" and
// "--screen WxH") for the virtual screen, otherwise the desktop when a display is available. The layer's
// own options are taken out of argv. Returns false, with the reason in error, when no host can start.
bool startHost(int& argc, char** argv, std::string& error);
void stopHost();
// True when the host could not do all it was asked: the headless host's script had a line it could not
// carry out (reported on stderr). The program's entry then ends with a failure status.
bool hostFailed();

} // namespace platform
