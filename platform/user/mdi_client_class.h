// The system class "MDICLIENT", registered with the layer's other system classes when it starts, before
// any program window exists.
#pragma once

namespace platform::user {

// Registers "MDICLIENT"; a second call changes nothing, as the class exists already.
void registerMdiClientClass();

} // namespace platform::user
