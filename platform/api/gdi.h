// GDI: device contexts, pens, brushes, fonts, bitmaps, regions, raster drawing and text.
#pragma once

#include "platform/api/types.h"
