#pragma once

#include "framework/core/GdiObject.h"

// A pen: made with CreatePen (owned) or a stock pen (borrowed).
class Pen : public GdiObject {
public:
    Pen(COLORREF colour, int16_t style, int16_t width)
        : GdiObject(CreatePen(style, width, colour), 0), style(style), width(width), colour(colour) {}
    explicit Pen(int16_t stockIndex) : GdiObject(GetStockObject(stockIndex), 1), stockIndex(stockIndex) {}

    int16_t style = 0;
    int16_t width = 0;
    COLORREF colour = 0;
    int16_t stockIndex = 0;
};
