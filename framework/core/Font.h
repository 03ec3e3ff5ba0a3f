// A font record: a LOGFONT, its point size in tenths of a point, and the handle CreateFontIndirect made.
#pragma once

#include "framework/core/GdiObject.h"

class DisplayContext;

// A LOGFONT followed by a point size in tenths of a point: the form the Choose Font dialog and the settings
// use.
struct FontRecord {
    LOGFONT logFont;
    int16_t pointSize;
};
static_assert(sizeof(LOGFONT) == 50 && sizeof(FontRecord) == 52, "the record's layout is the dialog's block");

class Font : public GdiObject {
public:
    // flags: 1 italic, 2 underline, 4 strike-out.
    Font(const char* faceName, int16_t height, int16_t width, int16_t weight, BYTE family, BYTE pitch,
         BYTE flags, int16_t escapement, int16_t orientation, BYTE charSet, BYTE outPrecision,
         BYTE clipPrecision, BYTE quality);
    // With a point size, the height follows the pixels per inch of the context (of the screen without one).
    Font(const FontRecord& record, const DisplayContext* dc);
    // Wraps a handle without owning it.
    explicit Font(HFONT font) : GdiObject(font, 1) {}

    // Read through the context, which is taken for it.
    TEXTMETRIC textMetrics(DisplayContext& dc) const;

    LOGFONT logFont{};
    int16_t pointSize = 0;
    int16_t stockIndex = 0; // DEVICE_DEFAULT_FONT for the default font record, 0 otherwise
};
