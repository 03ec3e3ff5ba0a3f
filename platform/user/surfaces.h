// The pixel surfaces of top-level windows (surfaces.cpp): made, resized and destroyed with their windows,
// and presented on the host. Nothing outside platform/user includes it.
#pragma once

#include "platform/host/host.h"

namespace platform::user {

struct Window;

void createSurface(Window& w);
void resizeSurface(Window& w);
void destroySurface(Window& w);
void presentSurfaces();
void presentWholeSurface(host::WindowId window);
Window* windowOfHost(host::WindowId window);

} // namespace platform::user
