// Every header that the files of the GDI share, each holding one area: the surface's units, the objects
// and their handle table, the device context, coordinates, the canvas, the raster primitives, regions,
// bitmaps and icons, fonts and text. A file includes the ones it needs; this header gathers them for code
// written before they were split, and nothing in the tree includes it. Nothing outside platform/gdi
// includes it.
#pragma once

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_matching.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/realized_font.h"
#include "platform/gdi/regions.h"
#include "platform/gdi/surface_types.h"
#include "platform/gdi/text.h"
