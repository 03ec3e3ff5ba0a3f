// Following the text pane's file as it is written: the platform's file watch reports each change, and the
// pane reads only what was appended, or the whole file anew when it was replaced or truncated.
#include "framework/core/Application.h"
#include "framework/core/showMessage.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "view/CommandStateUpdate.h"
#include "view/TextPane.h"

void TextPane::follow(bool on) {
    if (on == following()) return;
    if (on) {
        fileWatch = WatchFile(handle, fileBuffer.fileName);
    } else {
        UnwatchFile(fileWatch);
        fileWatch = 0;
    }
}

void TextPane::showNewData(FileBuffer& fresh, bool endShown) {
    fileBuffer.takeDataOf(fresh);
    dropSelection();
    RECT client;
    GetClientRect(handle, &client);
    layout(client.right - client.left, client.bottom - client.top);
    if (endShown) {
        goToEnd();
    } else {
        fileBuffer.toStart();
        redrawPage();
    }
    updateScrollBars();
}

int16_t TextPane::onFileChange(const Event& event) {
    if (!following() || event.wParam != fileWatch) return 1;
    bool endShown = fileBuffer.pageEndMark.position >= fileBuffer.dataStart + fileBuffer.dataSize;
    if (event.lParam & FILE_CHANGE_GONE) {
        follow(false);
        char text[MAX_PATH + 64];
        wsprintf(text, "%s was deleted: its window no longer follows it", fileBuffer.fileName);
        showMessage(application ? application->mainWindow : nullptr, text, "Follow",
                    MB_OK | MB_ICONINFORMATION);
    } else {
        FileBuffer::Growth growth =
            event.lParam & FILE_CHANGE_REPLACED ? FileBuffer::Growth::Shrunk : fileBuffer.readAppended();
        if (growth == FileBuffer::Growth::Shrunk) {
            // Rotated or truncated: the file as it is now, from its start.
            auto* fresh = new FileBuffer(fileBuffer.fileName);
            if (fresh && fresh->isLoaded()) showNewData(*fresh, endShown);
            delete fresh;
        } else if (growth == FileBuffer::Growth::Grown) {
            RECT client;
            GetClientRect(handle, &client);
            layout(client.right - client.left, client.bottom - client.top);
            if (endShown) goToEnd();
            updateScrollBars();
        }
    }
    runCommandStateUpdate();
    return 1;
}
