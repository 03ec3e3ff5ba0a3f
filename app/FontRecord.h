// The font record handed to each new view child: a LOGFONT followed by the point size in tenths of a point,
// the block that the Choose Font dialog fills. A record made from the settings carries point size 0.
#pragma once

#include <cstdint>

#include "platform/api/gdi.h"

struct FontRecord {
    LOGFONT logFont;
    int16_t pointSize;
};

static_assert(sizeof(LOGFONT) == 50 && sizeof(FontRecord) == 52, "the record's layout is the dialog's block");
