// The mouse pointer's shapes: the desktop's own where it has one, the up arrow drawn here.
#include "platform/host/sdl/sdl_driver.h"

namespace platform::host {

namespace {

// The up arrow, 16 x 16, hot spot at the tip: X is black, . is white, blanks are transparent.
constexpr const char* upArrow[16] = {
    "       .        ", "      .X.       ", "     .XXX.      ", "    .XXXXX.     ",
    "   .XXXXXXX.    ", "  .XXXXXXXXX.   ", "  ....XXX....   ", "     .XXX.      ",
    "     .XXX.      ", "     .XXX.      ", "     .XXX.      ", "     .XXX.      ",
    "     .XXX.      ", "     .XXX.      ", "     .....      ", "                ",
};

SDL_Cursor* drawnUpArrow() {
    // SDL's cursor bits: data 1 and mask 1 is black, data 0 and mask 1 is white.
    Uint8 data[32] = {}, mask[32] = {};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            char c = upArrow[y][x];
            Uint8 bit = static_cast<Uint8>(0x80 >> (x % 8));
            int at = y * 2 + x / 8;
            if (c != ' ') mask[at] |= bit;
            if (c == 'X') data[at] |= bit;
        }
    }
    return SDL_CreateCursor(data, mask, 16, 16, 7, 0);
}

SDL_Cursor* makeCursor(CursorShape shape) {
    switch (shape) {
    case CursorShape::Arrow:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    case CursorShape::IBeam:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
    case CursorShape::Wait:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    case CursorShape::Cross:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    case CursorShape::UpArrow:
        return drawnUpArrow();
    case CursorShape::SizeAll:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
    case CursorShape::SizeNWSE:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENWSE);
    case CursorShape::SizeNESW:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENESW);
    case CursorShape::SizeWE:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEWE);
    case CursorShape::SizeNS:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
    }
    return nullptr;
}

} // namespace

void SdlDriver::setCursor(CursorShape shape) {
    auto index = static_cast<size_t>(shape);
    if (index >= cursors_.size()) return;
    SDL_Cursor*& cursor = cursors_[index];
    if (!cursor) cursor = makeCursor(shape);
    if (cursor && SDL_GetCursor() != cursor) SDL_SetCursor(cursor);
}

} // namespace platform::host
