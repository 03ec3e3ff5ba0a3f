// The size of the client area of the window that hosts a visual object: the 3D controls place their marks,
// frames and captions in it.
#pragma once

#include "platform/api/types.h"

class VisualObject;

// (0, 0) when the object has no host window.
SIZE clientSizeOfHost(const VisualObject& object);
