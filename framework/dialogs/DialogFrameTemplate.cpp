// Reading the dialog's template: the resource found and locked (in another module when the name says
// so), the header's style, menu, caption, font and frame rectangle, and the template given back.
#include "framework/dialogs/DialogFrame.h"

#include "framework/core/Application.h"
#include "framework/core/Font.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/WindowDC.h"
#include "framework/dialogs/DialogFontContext.h"
#include "framework/dialogs/DialogTemplateReader.h"
#include "framework/dialogs/DialogUnitConverter.h"
#include "platform/api/kernel.h"
#include "platform/api/look.h"

// Loads the dialog template and takes from its header what the window needs before it is made.
// loadTemplate leaves templateData null when a step fails, readHeader turns the header into style,
// menu, title, font, position and client size, and releaseTemplate gives resource and module back.
// The data must stay locked until the items have been read too.
void DialogFrame::loadTemplate() {
    HINSTANCE instance = templateName.instance ? templateName.instance : Application::instanceHandle();
    if (templateName.moduleFileName) {
        module = LoadLibrary(templateName.moduleFileName);
        // Values below 32 are error codes; moduleLoaded stays unset, so releaseTemplate does not
        // free them.
        if (module < 32) return;
        moduleLoaded = 1;
        instance = module;
    }
    HRSRC found = FindResource(instance, templateName.value(), RT_DIALOG);
    if (!found) return;
    templateResource = LoadResource(instance, found);
    if (!templateResource) return;
    templateData = static_cast<const uint8_t*>(LockResource(templateResource));
    templateSize = templateData ? SizeofResource(instance, found) : 0;
}

void DialogFrame::releaseTemplate() {
    if (templateResource) {
        GlobalUnlock(templateResource);
        FreeResource(templateResource);
    }
    // The module goes last, since the resource belongs to it. The cleared fields make a second
    // call do nothing.
    if (moduleLoaded) FreeLibrary(module);
    templateResource = 0;
    templateData = nullptr;
    moduleLoaded = 0;
}

void DialogFrame::readHeader() {
    DialogTemplateReader reader(templateData, templateSize);
    DialogTemplateHeader header;
    if (!reader.readHeader(header)) {
        releaseTemplate(); // a damaged template gives the empty dialog
        return;
    }
    // Without WS_VISIBLE the template alone cannot make the window appear at creation.
    style |= header.style & ~WS_VISIBLE;
    itemCount = header.itemCount;
    itemsOffset = reader.offset();
    if (header.menuId) menuName = ResourceName(header.menuId);
    // A name wins over a number. It is copied because it points into the template data.
    if (header.menuName && *header.menuName) menuName = ResourceName::copyOf(header.menuName);
    title = header.caption;
    if ((header.style & DS_SETFONT) && parent) {
        WindowDC dc(parent);
        dc.begin();
        // Points to pixels, negative to ask for character height: 8 points at 96 dots per inch
        // give -11.
        auto height = static_cast<int16_t>(-MulDiv(header.pointSize, GetDeviceCaps(dc.hdc, LOGPIXELSY), 72));
        dc.end();
        dialogFont = new Font(header.faceName, height, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    // Needs dialogFont from above, because dialog units depend on the font's character size.
    DialogFontContext context(parent, dialogFont);
    DialogUnitConverter converter(context.hdc());
    POINT origin = converter.point(header.x, header.y);
    // The template's position counts from the corner of the owner's window frame, not of its
    // client area.
    if (parent && parent->handle) {
        RECT ownerRect;
        GetWindowRect(parent->handle, &ownerRect);
        origin.x = static_cast<int16_t>(origin.x + ownerRect.left);
        origin.y = static_cast<int16_t>(origin.y + ownerRect.top);
    }
    layout->position = origin;
    // The default sizes, 200 by 150, are pixels already and are not converted.
    clientSize = SIZE{header.cx == LayoutItem::useDefault ? int16_t{200} : converter.horizontal(header.cx),
                      header.cy == LayoutItem::useDefault ? int16_t{150} : converter.vertical(header.cy)};
}
