// The File and Edit menus' commands: opening, closing, editing, reloading and following a file, leaving,
// copying.
#include "app/ExternalEditor.h"
#include "app/ViewerFrame.h"
#include "framework/core/Application.h"
#include "framework/core/showMessage.h"
#include "platform/api/user.h"
#include "view/TextPane.h"
#include "view/ViewChild.h"

// Without a name the child's file buffer asks for one in the open-file dialog.
int16_t ViewerFrame::openFile(const Event&) {
    auto* child = new ViewChild(this, fontRecord, addVScroll, addHScroll, nullptr);
    if (child && child->isLoaded()) child->textPane->showOffset = showOffset;
    showOpenedChild(child);
    return 1;
}

int16_t ViewerFrame::closeFile(const Event&) {
    if (ViewChild* child = activeChild()) {
        delete child;
        updateCommandState();
    }
    return 1;
}

// The file leaves the viewer while the editor has it.
int16_t ViewerFrame::editFile(const Event&) {
    if (ViewChild* child = activeChild()) {
        if (startEditor(editorName, child->textPane->fileBuffer.loadedName()))
            delete child;
        else
            showMessage(this, "Could not run editor", "Tessaral", MB_OK | MB_ICONINFORMATION);
    }
    updateCommandState();
    return 1;
}

// A file that cannot be read now has shown its boxes; the window keeps what it showed.
int16_t ViewerFrame::reloadFile(const Event&) {
    if (ViewChild* child = activeChild()) child->textPane->reload();
    updateCommandState();
    return 1;
}

// The choice also holds for the windows opened afterwards, in this run and the next.
int16_t ViewerFrame::followFile(const Event&) {
    if (ViewChild* child = activeChild()) {
        bool on = !child->textPane->following();
        child->textPane->follow(on);
        followNewWindows = on ? 1 : 0;
        followKept = true;
        saveSettings();
    }
    updateCommandState();
    return 1;
}

int16_t ViewerFrame::exitViewer(const Event&) {
    application->quit();
    return 1;
}

int16_t ViewerFrame::copySelection(const Event&) {
    if (ViewChild* child = activeChild()) child->textPane->copySelection();
    return 1;
}
