// Running the dialog modally: owners and outer modal dialogs are disabled while its nested message loop
// runs, and enabled again when it ends.
#include "framework/dialogs/DialogFrame.h"

#include "framework/core/Application.h"
#include "framework/dialogs/ModalDialogStack.h"

// Runs the dialog in a nested message loop with the windows behind it disabled, and undoes this at
// the end. runModal pushes the dialog on the modal stack and blocks in the application's loop;
// endDialog takes it off, enables the window behind and posts the quit message.
void DialogFrame::runModal() {
    ModalDialogStack& stack = modalDialogStack();
    if (DialogFrame* outer = stack.top(); outer && IsWindow(outer->handle))
        EnableWindow(outer->handle, FALSE);
    stack.push(this);
    modal = 1;
    Window* mainWindow = application ? application->mainWindow : nullptr;
    if (parent) {
        EnableWindow(parent->handle, FALSE);
        if (mainWindow && mainWindow != parent) EnableWindow(mainWindow->handle, FALSE);
    }
    if (application) application->run();
    HWND back = parent ? parent->handle : 0;
    if (!back || !IsWindow(back) || back == handle) back = mainWindow ? mainWindow->handle : 0;
    if (back) SetFocus(back);
    modal = 0;
}

void DialogFrame::endDialog() {
    if (modal) {
        ModalDialogStack& stack = modalDialogStack();
        // Removed first, so that top gives the outer dialog.
        stack.remove(this);
        Window* mainWindow = application ? application->mainWindow : nullptr;
        // With an outer dialog still running, parent and main window stay disabled.
        if (DialogFrame* outer = stack.top(); outer && IsWindow(outer->handle)) {
            EnableWindow(outer->handle, TRUE);
        } else if (parent) {
            EnableWindow(parent->handle, TRUE);
            if (mainWindow && mainWindow != parent) EnableWindow(mainWindow->handle, TRUE);
        }
    }
    ShowWindow(handle, SW_HIDE);
    UpdateWindow(handle);
    if (modal) PostMessage(handle, WM_QUIT, 0, 0);
    // Queued behind WM_QUIT, because runModal still reads members after its loop.
    if (flags & autoDelete) PostMessage(handle, deleteRequest, 0, 0);
}
