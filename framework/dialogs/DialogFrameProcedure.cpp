// The dialog window procedure: commands, closing, the dialog messages (next control, default button),
// the default-action and delete requests, scroll bars and drop-down lists, and the shared steps of every
// framework window.
#include "framework/dialogs/DialogFrame.h"

#include "framework/core/Application.h"
#include "framework/core/HandlerSet.h"
#include "framework/core/WindowProcedures.h"
#include "framework/dialogs/ScrollBarCtrl.h"

namespace {

// Handles the messages sent to a dialog window and routes them to the DialogFrame behind it. Some
// cases answer at once; the others leave a result, where nonzero means handled and 0 passes the
// message on to defaultProc. The helpers close an open combo list and turn a default-action
// request into an ordinary WM_COMMAND.
bool hasClass(HWND window, const char* name) {
    char buffer[32] = {};
    GetClassName(window, buffer, sizeof buffer);
    return lstrcmpi(buffer, name) == 0;
}

// The focus may be on the combo itself or on the edit inside it, so both are tried.
void closeDropDown(HWND dialog) {
    HWND focus = GetFocus();
    if (!focus || !IsChild(dialog, focus)) return;
    if (hasClass(focus, "ComboBox")) {
        SendMessage(focus, CB_SHOWDROPDOWN, FALSE, 0);
        return;
    }
    HWND combo = GetParent(focus);
    // An edit placed directly in the dialog has the dialog as its parent and is left alone.
    if (hasClass(focus, "Edit") && combo && combo != dialog && IsChild(dialog, combo) &&
        hasClass(combo, "ComboBox"))
        SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

void sendDefaultCommand(DialogFrame& dialog) {
    if (dialog.defaultButtonId >= 0) {
        auto buttonId = static_cast<uint16_t>(dialog.defaultButtonId);
        HWND button = GetDlgItem(dialog.handle, buttonId);
        // Looks like a click on the button: its window in the low word of lParam and notification
        // code 0 in the high word.
        SendMessage(dialog.handle, WM_COMMAND, buttonId, MAKELPARAM(button, 0));
    } else {
        SendMessage(dialog.handle, WM_COMMAND, IDOK, 0);
    }
}

} // namespace

LRESULT dialogWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = dynamic_cast<DialogFrame*>(windowObject(handle));
    // Messages for a window without a DialogFrame object get the system's handling.
    if (!dialog) return DefWindowProc(handle, message, wParam, lParam);
    const Event event{lParam, wParam, message, handle};
    int16_t result = 0;
    switch (message) {
    case WM_COMMAND:
        // The menu's handlers come first, then the dialog's own command dispatch, then onCommand;
        // the first two end the message when they take it.
        if (HandlerSet* menu = attachedHandlerSet(*dialog); menu && menu->dispatch(event)) return 0;
        if (dialog->dispatchCommand(event)) return 0;
        result = dialog->onCommand(event);
        break;
    case WM_CLOSE:
        // A nonzero onClose keeps the dialog open. Returning 0 in either case keeps the default
        // handling from destroying the window.
        if (!dialog->onClose(event) && dialog->modal) dialog->endDialog();
        return 0;
    case WM_NEXTDLGCTL:
        // With lParam set, wParam is the window to focus; otherwise a nonzero wParam means the
        // previous stop.
        if (lParam)
            SetFocus(static_cast<HWND>(wParam));
        else
            dialog->moveFocus(wParam != 0);
        return 1;
    case DM_GETDEFID:
        return dialog->defaultButtonId >= 0
                   ? MAKELPARAM(static_cast<WORD>(dialog->defaultButtonId), DC_HASDEFID)
                   : 0;
    case DM_SETDEFID:
        dialog->defaultButtonId = static_cast<int16_t>(wParam);
        return 1;
    case DialogFrame::defaultActionRequest:
        // Both parameters must carry the word, so another message with the same number does
        // nothing.
        if (wParam == DialogFrame::defaultActionWord &&
            static_cast<uint32_t>(lParam) == DialogFrame::defaultActionWord)
            sendDefaultCommand(*dialog);
        return 0;
    case DialogFrame::deleteRequest:
        // The object is gone after this, so the case returns without reaching the shared end.
        delete dialog;
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (auto* bar = dynamic_cast<ScrollBarCtrl*>(windowObject(static_cast<HWND>(HIWORD(lParam)))))
            bar->followScroll(event);
        result = dialog->onScroll(event);
        break;
    case WM_NCLBUTTONDOWN:
        closeDropDown(handle);
        result = static_cast<int16_t>(dialog->dispatchBound(event));
        break;
    case WM_ACTIVATE:
        // Recorded before the shared steps run, which still handle the activation.
        activeDialogWindow = wParam == WA_INACTIVE ? 0 : handle;
        [[fallthrough]];
    default: {
        if (message == WM_LBUTTONDOWN) closeDropDown(handle);
        ProcedureStep step = sharedProcedureStep(*dialog, event);
        if (step.returnNow) return step.value;
        result = step.result;
    }
    }
    if (result != 0) return 0;
    return dialog->defaultProc(&event);
}
