/*
 * Fills a LOGFONT from separate values or from a record, creates an owned GDI font from it, and
 * reads text metrics through a display context.
 */
#include "framework/core/Font.h"

#include <cstring>

#include "framework/core/Application.h"
#include "framework/core/DisplayContext.h"

Font::Font(const char* faceName, int16_t height, int16_t width, int16_t weight, BYTE family, BYTE pitch,
           BYTE flags, int16_t escapement, int16_t orientation, BYTE charSet, BYTE outPrecision,
           BYTE clipPrecision, BYTE quality)
    : GdiObject(0, 0) {
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = flags & 1;
    logFont.lfUnderline = flags & 2;
    logFont.lfStrikeOut = flags & 4;
    logFont.lfCharSet = charSet;
    logFont.lfOutPrecision = outPrecision;
    logFont.lfClipPrecision = clipPrecision;
    logFont.lfQuality = quality;
    logFont.lfPitchAndFamily = family | pitch;
    // logFont starts zeroed and the copy stops one byte short of the array, so a long name is cut
    // but still terminated.
    if (faceName) std::strncpy(logFont.lfFaceName, faceName, sizeof logFont.lfFaceName - 1);
    handle = CreateFontIndirect(&logFont);
}

Font::Font(const FontRecord& record, const DisplayContext* dc)
    : GdiObject(0, 0), logFont(record.logFont), pointSize(record.pointSize) {
    logFont.lfFaceName[sizeof logFont.lfFaceName - 1] = 0; // a record from outside may lack the terminator
    if (pointSize != 0) {
        int logPixelsY = dc ? dc->deviceCaps[3] : screenMetrics.logPixelsY;
        // There are 720 tenths of a point to the inch: 12 points is 120, and at 96 pixels per inch
        // 96 * 120 / 720 gives 16, stored as -16. A negative height asks for character height
        // rather than cell height.
        logFont.lfHeight = static_cast<int16_t>(-(logPixelsY * pointSize / 720));
        // Width 0 lets Windows choose the width that suits the new height.
        logFont.lfWidth = 0;
    }
    handle = CreateFontIndirect(&logFont);
}

TEXTMETRIC Font::textMetrics(DisplayContext& dc) const {
    TEXTMETRIC metrics{};
    dc.begin();
    // These are the metrics of whatever font is selected in dc, so this font has to be its current
    // one for them to describe it.
    GetTextMetrics(dc.hdc, &metrics);
    dc.end();
    return metrics;
}
