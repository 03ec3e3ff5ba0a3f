#pragma once

#include "framework/core/GdiObject.h"

// A brush: a solid brush of a colour (owned) or a stock brush (borrowed).
class Brush : public GdiObject {
public:
    explicit Brush(COLORREF colour) : GdiObject(CreateSolidBrush(colour), 0), colour(colour) {}
    static Brush* stock(int16_t stockIndex) { return new Brush(stockIndex, StockTag{}); }

    int16_t style = 99;
    int16_t stockIndex = 0;
    COLORREF colour = 0;

private:
    struct StockTag {};
    Brush(int16_t index, StockTag) : GdiObject(GetStockObject(index), 1), stockIndex(index) {}
};
