// The system class "MDICLIENT", registered with the layer's other system classes when it starts, before
// any program window exists; DefFrameProc also registers it while a frame has no client yet.
#pragma once

namespace platform::user {

// Registers "MDICLIENT"; a second call changes nothing, as the class exists already.
void registerMdiClientClass();

} // namespace platform::user
