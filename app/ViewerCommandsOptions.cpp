// The Options and Help menus' commands: Configuration, Font, About and Help.
#include <cstdio>
#include <cstring>

#include "app/AboutDialog.h"
#include "app/ConfigDialog.h"
#include "app/ViewerFrame.h"
#include "app/withExtension.h"
#include "framework/core/Application.h"
#include "framework/core/DisplayContext.h"
#include "framework/core/Font.h"
#include "framework/core/Heap.h"
#include "framework/core/ResourceName.h"
#include "framework/core/showMessage.h"
#include "framework/dialogs/askFont.h"
#include "platform/api/kernel.h"
#include "platform/api/shell.h"
#include "platform/api/user.h"
#include "resources/tessaral_ids.h"
#include "view/TextPane.h"
#include "view/ViewChild.h"

namespace {

// The pane draws with the font from now on: its grid is laid out again for its size and repainted.
void giveFontToPane(TextPane& pane, const FontRecord& record) {
    if (!pane.dc) return;
    if (auto* font = new Font(record, pane.dc)) delete pane.dc->replaceFont(font);
    RECT client{};
    GetClientRect(pane.handle, &client);
    pane.layout(static_cast<int16_t>(client.right), static_cast<int16_t>(client.bottom));
    pane.redrawPage();
}

} // namespace

// The new options apply to windows opened afterwards; open children keep their scroll bars and offsets.
int16_t ViewerFrame::configure(const Event&) {
    auto* dialog = new ConfigDialog(this, ResourceName(DIALOG_CONFIGURATION));
    if (!dialog) return 1;
    dialog->runModal();
    if (dialog->dialogResult == 1) {
        openFilesMax = dialog->maximiseValue != 0;
        restoreOnDropFile = dialog->restoreValue != 0;
        addVScroll = dialog->vScrollValue != 0;
        addHScroll = dialog->hScrollValue != 0;
        std::snprintf(editorName, sizeof editorName, "%s", dialog->editorText.text());
        showOffset = dialog->offsetValue;
        saveSettings();
    }
    delete dialog;
    return 1;
}

// Only the active child takes the new font; the others keep theirs, and children opened later get it.
int16_t ViewerFrame::chooseFont(const Event&) {
    // askFont starts from the current record, or makes one of its own when there is none; either way the
    // block it answers with is ours.
    FontChoice answer{};
    FontRecord* start = makeFontRecord();
    // Before any font was chosen the text is shown in the system's fixed font: the dialog starts there, so
    // that choosing only a size keeps the text fixed-pitch.
    if (start && fontSpec.lfHeight == 0)
        GetObject(GetStockObject(SYSTEM_FIXED_FONT), sizeof start->logFont, &start->logFont);
    askFont(this, 0, start, answer);
    if (answer.ok && answer.font) {
        heapFree(fontRecord);
        fontRecord = answer.font;
        fontSpec = fontRecord->logFont;
        saveSettings();
        if (ViewChild* child = activeChild()) giveFontToPane(*child->textPane, *fontRecord);
    } else {
        heapFree(answer.font);
    }
    updateCommandState();
    return 1;
}

int16_t ViewerFrame::about(const Event&) {
    if (auto* dialog = new AboutDialog(this, ResourceName(DIALOG_ABOUT))) {
        dialog->runModal();
        delete dialog;
    }
    return 1;
}

// The help file lies beside the program, with the program's name and the extension hlp.
int16_t ViewerFrame::help(const Event&) {
    char program[pathSize] = {};
    char helpFile[pathSize] = {};
    int length = GetModuleFileName(application->instance, program, sizeof program);
    bool found = length > 0 && length < pathSize - 1 && withExtension(program, "hlp", helpFile, pathSize) &&
                 WinHelp(handle, helpFile, HELP_INDEX, 0);
    if (!found) showMessage(this, "Could not find help file", "Tessaral", MB_OK | MB_ICONINFORMATION);
    return 1;
}
