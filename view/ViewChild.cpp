#include "view/ViewChild.h"

#include "framework/core/DisplayContext.h"
#include "framework/core/FillBox.h"
#include "framework/core/Font.h"
#include "framework/core/Icon.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/showMessage.h"
#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "resources/tessaral_ids.h"
#include "view/CommandStateUpdate.h"
#include "view/TextPane.h"

ViewChild::ViewChild(Window* frame, const FontRecord* fontRecord, bool addVScroll, bool addHScroll,
                     const char* fileName)
    // The MDI client and the user place the child: an item that followed the frame's size would stretch
    // every child over the whole frame, bars included, each time the frame is resized.
    : MDIchild(frame, new LayoutBox, WS_OVERLAPPEDWINDOW, "[View]", 0) {
    // Without its window (the window manager has no more) the child reads no file; a pane without one
    // gives its file back at once. Either way the opener deletes the child, which counts as not loaded.
    if (!handle) {
        showWindowUnavailable();
        return;
    }
    textPane = new TextPane(this, new FillBox, fileName, addVScroll, addHScroll);
    if (isLoaded() && !textPane->handle) {
        delete textPane;
        textPane = nullptr;
        showWindowUnavailable();
    }
    if (!isLoaded()) return;
    setTitle(textPane->fileBuffer.loadedName());
    setIcon(new Icon(ResourceName(ICON_VIEWER)));
    flags |= autoDelete;
    useFont(fontRecord);
    textPane->show(SW_SHOWNORMAL);
    bindMessage(this, &ViewChild::passKeyDown, WM_KEYDOWN);
    bindMessage(this, &ViewChild::passKeyDown, WM_SYSKEYDOWN);
    bindMessage(this, &ViewChild::ignoreKeyUp, WM_KEYUP);
    bindMessage(this, &ViewChild::ignoreKeyUp, WM_SYSKEYUP);
    if (IsWindow(handle)) SetFocus(handle);
}

// The pane goes first, with the file's memory; it leaves the child list that the MDI child then empties.
ViewChild::~ViewChild() {
    delete textPane;
}

void ViewChild::showWindowUnavailable() {
    showMessage(parent, "Memory unavailable", "Window could not be opened", MB_OK | MB_ICONEXCLAMATION);
}

bool ViewChild::isLoaded() const {
    return textPane && textPane->fileBuffer.isLoaded();
}

void ViewChild::useFont(const FontRecord* fontRecord) {
    DisplayContext* dc = textPane->dc;
    if (!dc) return;
    Font* font = fontRecord ? new Font(*fontRecord, dc)
                            : new Font(static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT)));
    if (font) delete dc->replaceFont(font);
}

int16_t ViewChild::onSize(const Event& event) {
    if (textPane)
        textPane->layout(static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord()));
    return MDIchild::onSize(event);
}

// The command state follows the activation, whichever way it moved: a child closed by its system menu
// hands it on to the next child, or to none when it was the last.
int16_t ViewChild::onMdiActivate(const Event& event) {
    if (event.wParam && IsWindow(handle)) SetFocus(handle);
    runCommandStateUpdate();
    return 0;
}

int16_t ViewChild::passKeyDown(const Event& event) {
    return textPane ? textPane->onKey(event) : 0;
}

int16_t ViewChild::ignoreKeyUp(const Event&) {
    return 1;
}
