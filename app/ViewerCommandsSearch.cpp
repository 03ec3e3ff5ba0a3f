// The Edit and Search menus' commands that move through the document: Goto Line, Find, Find Next and Find
// Prev. The search flags are useRegExp x 4 + matchCase x 2 + searchUp.
#include <cstdio>

#include "app/FindDialog.h"
#include "app/GotoLineDialog.h"
#include "app/ViewerFrame.h"
#include "framework/core/ResourceName.h"
#include "framework/core/showMessage.h"
#include "platform/api/user.h"
#include "resources/tessaral_ids.h"
#include "search/FindInDocument.h"
#include "view/FileBuffer.h"
#include "view/TextPane.h"
#include "view/ViewChild.h"

namespace {

constexpr int searchAnew = 0;
constexpr int searchOnward = 1;
constexpr int searchBack = 2;

} // namespace

void ViewerFrame::showNotFound(const char* caption) {
    char text[textSize + 16];
    std::snprintf(text, sizeof text, "\"%s\" not found", lastSearch);
    showMessage(this, text, caption, MB_OK | MB_ICONINFORMATION);
}

// A number beyond the last line goes to the last line, 0 to the first.
int16_t ViewerFrame::goToLine(const Event&) {
    auto* dialog = new GotoLineDialog(this, ResourceName(DIALOG_GOTO_LINE));
    if (!dialog) return 1;
    dialog->runModal();
    ViewChild* child = activeChild();
    if (dialog->dialogResult == 1 && child) {
        TextPane& pane = *child->textPane;
        FileBuffer& buffer = pane.fileBuffer;
        buffer.goToLine(dialog->lineValue);
        // Beyond the last line the cursor stands at the end of the data: one line back is the last line.
        if (buffer.atEnd() && !buffer.atStart()) {
            buffer.readLine(0, 0, FileBuffer::backwards);
            buffer.markPageStart();
        }
        pane.redrawPage();
        pane.updateScrollBars();
        updateCommandState();
    }
    delete dialog;
    return 1;
}

// OK starts a new search from the page with the entered pattern, which becomes the last search also when no
// document is open; Cancel changes nothing, not even the options.
int16_t ViewerFrame::find(const Event&) {
    auto* dialog = new FindDialog(this, ResourceName(DIALOG_FIND));
    if (!dialog) return 1;
    dialog->runModal();
    if (dialog->dialogResult == 1) {
        matchCase = dialog->matchCaseValue != 0;
        useRegExp = dialog->regExpValue != 0;
        searchUp = dialog->directionId == CONTROL_UP;
        searchFlags = static_cast<int16_t>(useRegExp * 4 + matchCase * 2 + searchUp);
        std::snprintf(lastSearch, sizeof lastSearch, "%s", dialog->patternText.text());
        if (ViewChild* child = activeChild()) {
            if (!findInDocument(*child->textPane, lastSearch, searchFlags, searchAnew)) showNotFound("Find");
        }
        updateCommandState();
    }
    delete dialog;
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
