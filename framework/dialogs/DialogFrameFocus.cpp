// The dialog's focus: kept across deactivation, given to the first tab stop, and moved between the tab
// stops in window order.
#include "framework/dialogs/DialogFrame.h"

#include "framework/core/ObjectList.h"

namespace {

// Decides which control of the dialog has the focus. onActivate stores the focused window in
// savedFocus when the dialog is deactivated and gives the focus back on the next activation;
// onFocus passes a focus that lands on the dialog itself to a control. moveFocus steps between tab
// stops in the order of the children list, starting from what focusedChild finds.
DWORD realStyle(HWND window) {
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

bool isTabStop(const Window* child) {
    return child->handle && IsWindowEnabled(child->handle) && (realStyle(child->handle) & WS_TABSTOP);
}

} // namespace

int16_t DialogFrame::onActivate(const Event& event) {
    if (event.wParam == WA_INACTIVE) {
        HWND focus = GetFocus();
        // IsChild accepts deeper descendants too, so the edit inside a combo box is remembered
        // itself.
        savedFocus = focus && IsChild(handle, focus) ? focus : 0;
        return 0;
    }
    if (!savedFocus) return 0;
    SetFocus(savedFocus);
    savedFocus = 0;
    return 1;
}

int16_t DialogFrame::onFocus(const Event& event) {
    if (event.message != WM_SETFOCUS) return 0;
    focusFirstControl();
    return 1;
}

void DialogFrame::focusFirstControl() {
    Window* first = nullptr;
    ObjectList::Iterator it(children);
    while (auto* child = static_cast<Window*>(it.next())) {
        if (!first) first = child;
        if (isTabStop(child)) {
            SetFocus(child->handle);
            return;
        }
    }
    // Without a tab stop the first child gets the focus, whatever its style.
    if (first && first->handle) SetFocus(first->handle);
}

Window* DialogFrame::focusedChild() const {
    HWND focus = GetFocus();
    if (!focus || !IsChild(handle, focus)) return nullptr;
    // Climbs to the direct child, from a combo's inner edit to the combo; it ends because IsChild
    // has shown the dialog to be an ancestor.
    while (GetParent(focus) != handle)
        focus = GetParent(focus);
    ObjectList::Iterator it(const_cast<ObjectList&>(children));
    while (auto* child = static_cast<Window*>(it.next()))
        if (child->handle == focus) return child;
    return nullptr;
}

void DialogFrame::moveFocus(bool previous) {
    Window* current = focusedChild();
    Window* first = nullptr;
    Window* firstStop = nullptr;
    Window* lastStop = nullptr;
    Window* stopBefore = nullptr;
    Window* stopAfter = nullptr;
    bool passed = false;
    ObjectList::Iterator it(children);
    // One pass finds all candidates. With stops A, B, C and B current, stopBefore is A and
    // stopAfter is C; with C current, stopAfter stays null and firstStop, A, is taken.
    while (auto* child = static_cast<Window*>(it.next())) {
        if (!first) first = child;
        if (child == current) {
            passed = true;
            stopBefore = lastStop;
            continue;
        }
        if (!isTabStop(child)) continue;
        if (!firstStop) firstStop = child;
        lastStop = child;
        if (passed && !stopAfter) stopAfter = child;
    }
    Window* target = nullptr;
    if (previous)
        target = current ? (stopBefore ? stopBefore : first) : lastStop;
    else if (current)
        target = stopAfter ? stopAfter : firstStop;
    if (target && target->handle) SetFocus(target->handle);
}
