// A display-context object: it remembers drawing attributes (colours, background mode, raster operation,
// mapping, origins and extents) and stacks of pens, brushes and fonts, and applies all of them whenever it
// takes a system device context. begin and end nest; the system DC is held between the outermost pair.
// The context owns every record on its stacks.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "framework/core/SimpleList.h"
#include "platform/api/gdi.h"

class Bitmap;
class Brush;
class Font;
class Pen;

class DisplayContext : public HeapObject {
public:
    static constexpr uint16_t windowKind = 1;
    static constexpr uint16_t memoryKind = 2;

    DisplayContext();
    DisplayContext(const DisplayContext&) = delete;
    DisplayContext& operator=(const DisplayContext&) = delete;

    virtual HDC acquire();
    virtual void release();
    virtual RECT updateRect();
    virtual void invalidateRegion(HRGN region, BOOL erase);
    virtual void invalidateRect(const RECT* rect, BOOL erase);
    // Releases and frees every record of the three stacks.
    virtual ~DisplayContext();
    // Length 0 measures the whole text.
    virtual SIZE textExtent(const char* text, int length);
    virtual RECT surfaceRect();
    // 0 when the context is not taken.
    virtual int drawBitmap(const Bitmap& bitmap, POINT at, DWORD rop);
    virtual void copyTo(DisplayContext& dest, int x, int y, int cx, int cy, int srcX, int srcY);

    void begin();
    void end();

    void pushBrush(Brush* brush);
    void pushPen(Pen* pen);
    void pushFont(Font* font);
    // Take the front record off (the caller releases it), then push the new one.
    Brush* replaceBrush(Brush* brush);
    Pen* replacePen(Pen* pen);
    Font* replaceFont(Font* font);
    Brush* popBrush();
    Pen* popPen();
    Font* popFont();

    COLORREF setBackgroundColour(COLORREF colour);
    COLORREF setTextColour(COLORREF colour);
    int setMapMode(int mode);
    void setWindowOrigin(int16_t x, int16_t y);

    uint16_t useCount = 0;
    COLORREF backgroundColour = RGB(255, 255, 255);
    COLORREF textColour = RGB(0, 0, 0);
    Brush* brush = nullptr;
    SimpleList brushStack;
    Pen* pen = nullptr;
    SimpleList penStack;
    Font* font = nullptr;
    SimpleList fontStack;
    int16_t rop2 = R2_COPYPEN;
    POINT windowOrigin{0, 0};
    POINT viewportOrigin{0, 0};
    SIZE windowExtent{0, 0};
    SIZE viewportExtent{0, 0};
    int16_t mapMode = 0;
    uint16_t kind = 0;
    HDC hdc = 0;
    // HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY, HORZSIZE, VERTSIZE of the device.
    int16_t deviceCaps[6] = {};
    int16_t backgroundMode = OPAQUE;

protected:
    void readDeviceCaps(HDC dc);

private:
    void select(HGDIOBJ object) const;
    template <typename Record> void push(SimpleList& stack, Record*& current, Record* record);
    template <typename Record> Record* pop(SimpleList& stack, Record*& current);
};
