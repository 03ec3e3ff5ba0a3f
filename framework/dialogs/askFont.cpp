/*
 * Runs the system font dialog on the caller's font block or a newly allocated one, and copies the
 * outcome into the caller's FontChoice.
 */
#include "framework/dialogs/askFont.h"

#include "framework/core/Heap.h"
#include "framework/core/Window.h"
#include "platform/api/commdlg.h"

FontChoice& askFont(Window* owner, COLORREF initialColour, FontRecord* font, FontChoice& choice) {
    choice.colour = 0;
    DWORD flags = CF_SCREENFONTS | CF_EFFECTS;
    if (font)
        flags |= CF_INITTOLOGFONTSTRUCT;
    else
        font = static_cast<FontRecord*>(heapAllocate(sizeof(FontRecord)));
    // Stored before the dialog runs, so a block allocated here reaches the caller even after a
    // cancel.
    choice.font = font;
    CHOOSEFONT request{};
    request.lStructSize = 46;
    request.hwndOwner = owner ? owner->handle : 0;
    request.lpLogFont = font ? &font->logFont : nullptr;
    request.Flags = flags;
    request.rgbColors = initialColour;
    choice.ok = static_cast<int16_t>(ChooseFont(&request));
    choice.colour = request.rgbColors;
    if (font) font->pointSize = static_cast<int16_t>(request.iPointSize);
    return choice;
}
