// Reloading the text pane's file: the data is read anew, and the page, the column and the found mark stay
// where the user left them as far as the new data still has their lines.
#include "platform/api/user.h"
#include "view/CommandStateUpdate.h"
#include "view/TextPane.h"

bool TextPane::findLineStart(int32_t n, FileMark& start) {
    fileBuffer.goToLine(n);
    if (fileBuffer.readCursor.line != n || fileBuffer.atEnd()) return false;
    start = fileBuffer.readCursor;
    return true;
}

void TextPane::dropSelection() {
    selShown = 0;
    selAnchorCol = selAnchorRow = selEndCol = selEndRow = 0;
    orderSelection();
}

bool TextPane::reload() {
    auto* fresh = new FileBuffer(fileBuffer.fileName);
    bool read = fresh && fresh->isLoaded();
    if (read) {
        int32_t firstLine = fileBuffer.pageStartMark.line;
        int32_t foundLine = fileBuffer.foundMark.line;
        fileBuffer.takeDataOf(*fresh);
        dropSelection();

        FileMark found;
        bool foundKept = findLineStart(foundLine, found);
        FileMark first;
        if (findLineStart(firstLine, first)) {
            fileBuffer.readCursor = first;
        } else {
            // The last page: as many lines as fill it, counted back from the end.
            fileBuffer.toEnd();
            int row = 0;
            while (row < rows && fileBuffer.readLine(0, 0, FileBuffer::backwards))
                ++row;
        }
        fileBuffer.markPageStart();
        fileBuffer.foundMark = foundKept ? found : fileBuffer.pageStartMark;

        // The line count sets the vertical bar's range.
        RECT client;
        GetClientRect(handle, &client);
        layout(client.right - client.left, client.bottom - client.top);
        redrawPage();
        updateScrollBars();
    }
    delete fresh;
    runCommandStateUpdate();
    return read;
}
