// The Edit and Search menus' commands that move through the document: Goto Line, Find, Find Next and Find
// Prev. The search flags are useRegExp x 4 + matchCase x 2 + searchUp.
#include <cstdio>

#include "app/ViewerFrame.h"
#include "framework/core/showMessage.h"
#include "platform/api/user.h"
#include "search/FindInDocument.h"
#include "view/TextPane.h"
#include "view/ViewChild.h"

namespace {

constexpr int searchOnward = 1;
constexpr int searchBack = 2;

} // namespace

void ViewerFrame::showNotFound(const char* caption) {
    char text[textSize + 16];
    std::snprintf(text, sizeof text, "\"%s\" not found", lastSearch);
    showMessage(this, text, caption, MB_OK | MB_ICONINFORMATION);
}

int16_t ViewerFrame::goToLine(const Event&) {
    // FIXME: the Go To Line dialog (template 505) runs here once the viewer's dialogs exist.
    return 1;
}

int16_t ViewerFrame::find(const Event&) {
    // FIXME: the Find dialog (template 503) runs here once the viewer's dialogs exist; OK starts a new
    // search (continue flag 0) with the entered pattern.
    return 1;
}

int16_t ViewerFrame::findNext(const Event&) {
    searchFlags = static_cast<int16_t>(useRegExp * 4 + matchCase * 2 + searchUp);
    if (ViewChild* child = activeChild()) {
        if (!findInDocument(*child->textPane, lastSearch, searchFlags, searchOnward)) {
            showNotFound("Find Next");
            child->textPane->redrawPage();
        }
    }
    updateCommandState();
    return 1;
}

// The direction opposite to the last Find's.
int16_t ViewerFrame::findPrev(const Event&) {
    searchFlags = static_cast<int16_t>((useRegExp * 4 + matchCase * 2 + 1) ^ (searchUp ? 1 : 0));
    if (ViewChild* child = activeChild()) {
        if (!findInDocument(*child->textPane, lastSearch, searchFlags, searchBack)) showNotFound("Find");
    }
    updateCommandState();
    return 1;
}
