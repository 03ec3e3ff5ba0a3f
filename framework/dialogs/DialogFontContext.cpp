/*
 * Selects the font into the owner's context and puts the previous one back before giving the
 * context up.
 */
#include "framework/dialogs/DialogFontContext.h"

#include "framework/core/Font.h"

DialogFontContext::DialogFontContext(Window* owner, const Font* font) : dc_(owner) {
    if (!owner || !font || !font->handle) return;
    dc_.begin();
    hdc_ = dc_.hdc;
    if (hdc_) previous_ = SelectObject(hdc_, font->handle);
}

DialogFontContext::~DialogFontContext() {
    // Zero when the constructor returned before begin.
    if (!dc_.useCount) return;
    if (hdc_) SelectObject(hdc_, previous_);
    dc_.end();
}
