// The owner's display context with the dialog font selected, for converting dialog units; without a font
// (or an owner) there is no context and the converter uses the system's base units. The context is taken
// with begin and given back with end, which release the system DC that begin took. Made on the stack by
// the dialog frame while it reads its template and makes its controls.
#pragma once

#include "framework/core/WindowDC.h"

class Font;
class Window;

class DialogFontContext {
public:
    DialogFontContext(Window* owner, const Font* font);
    ~DialogFontContext();
    DialogFontContext(const DialogFontContext&) = delete;
    DialogFontContext& operator=(const DialogFontContext&) = delete;
    HDC hdc() const { return hdc_; }

private:
    WindowDC dc_;
    HDC hdc_ = 0;
    HGDIOBJ previous_ = 0;
};
