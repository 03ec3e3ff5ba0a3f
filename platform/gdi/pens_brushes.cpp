// Pens and brushes: CreatePen, CreatePenIndirect, CreateSolidBrush and CreateBrushIndirect.
#include <algorithm>

#include "platform/gdi/handle_table.h"

using namespace platform::gdi;

// Makes pens and brushes from a description and adds them to the handle table. The short calls
// fill in a LOGPEN or LOGBRUSH and pass it to the indirect ones, which check the style and cut the
// colour to its low 24 bits. A refused style gives 0.
HPEN CreatePenIndirect(const LOGPEN* logPen) {
    if (!logPen || logPen->lopnStyle > PS_INSIDEFRAME) return 0;
    auto pen = std::make_unique<PenObject>();
    pen->log = *logPen;
    pen->log.lopnColor &= 0xFFFFFF;
    // A width of 0 draws one pixel wide, as does any width of a styled pen.
    pen->log.lopnWidth = POINT{static_cast<int16_t>(std::max<int>(logPen->lopnWidth.x, 0)), 0};
    return addNew(std::move(pen));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
    // Clamped before the narrowing, so that a large width does not turn negative.
    LOGPEN log{static_cast<UINT>(style), POINT{static_cast<int16_t>(std::clamp(width, 0, 32767)), 0}, color};
    return CreatePenIndirect(&log);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush) {
    // Hatched and patterned brushes are refused.
    if (!logBrush || (logBrush->lbStyle != BS_SOLID && logBrush->lbStyle != BS_NULL)) return 0;
    auto brush = std::make_unique<BrushObject>();
    brush->log = *logBrush;
    brush->log.lbColor &= 0xFFFFFF;
    brush->log.lbHatch = 0;
    return addNew(std::move(brush));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    LOGBRUSH log{BS_SOLID, color, 0};
    return CreateBrushIndirect(&log);
}
