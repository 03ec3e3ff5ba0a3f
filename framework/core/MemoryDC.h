// A memory display context for off-screen drawing: it holds its own DC for its whole life, with a bitmap
// selected into it that it owns.
#pragma once

#include "framework/core/DisplayContext.h"

class MemoryDC : public DisplayContext {
public:
    explicit MemoryDC(Bitmap* bitmap);
    MemoryDC(DisplayContext& dc, Bitmap* bitmap);
    MemoryDC(DisplayContext& dc, int16_t cx, int16_t cy);
    ~MemoryDC() override;

    RECT updateRect() override;
    RECT surfaceRect() override;
    void copyTo(DisplayContext& dest, int x, int y, int cx, int cy, int srcX, int srcY) override;

    // With a bitmap: selects it and gives the previous record; with none: selects the first bitmap back and
    // gives the record that was current.
    Bitmap* selectBitmap(Bitmap* bitmap);

    Bitmap* bitmap = nullptr;
    HBITMAP previousBitmap = 0;

private:
    void takeBitmap(HDC compatible, Bitmap* bitmap);
};
