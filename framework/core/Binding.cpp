/*
 * Decides which bindings an event reaches and manages the lists that hold them. Offering walks a
 * list in order, and a handler that returns 0 leaves the event to the bindings after it. Each list
 * function accepts a null list, and those that take a binding out also delete it.
 */
#include "framework/core/Binding.h"

#include "framework/core/ObjectList.h"
#include "platform/api/user.h"

bool Binding::matches(const Event& event) const {
    return event.message == message && first <= event.wParam && event.wParam <= last &&
           (windowFilter == 0 || windowFilter == event.window);
}

CommandBinding::CommandBinding(uint16_t first, uint16_t last, Handler handler)
    : Binding(WM_COMMAND, first, last, 0, handler) {}

NotificationBinding::NotificationBinding(uint16_t controlId, HWND control, uint16_t code, Handler handler)
    : Binding(WM_COMMAND, controlId, controlId, 0, handler), notifyWindow(control), notifyCode(code) {}

bool NotificationBinding::matches(const Event& event) const {
    // The base test covers only the message and the control's id, so the same id from another
    // control, or with another notification code, is turned down here.
    return Binding::matches(event) && event.lowWord() == notifyWindow && event.highWord() == notifyCode;
}

int offerToBindings(ObjectList* bindings, const Event& event) {
    if (!bindings) return 0;
    ObjectList::Iterator it(*bindings);
    while (auto* binding = static_cast<Binding*>(it.next()))
        if (binding->matches(event) && binding->handler(event) != 0) return 1;
    return 0;
}

bool removeFirstMatchingBinding(ObjectList* bindings, const Event& probe) {
    if (!bindings) return false;
    ObjectList::Iterator it(*bindings);
    while (auto* binding = static_cast<Binding*>(it.next())) {
        if (!binding->matches(probe)) continue;
        // Unlinked before it is deleted, so the list never holds a pointer to a freed binding.
        it.removeCurrent();
        delete binding;
        return true;
    }
    return false;
}

void deleteBindings(ObjectList* bindings) {
    if (!bindings) return;
    ObjectList::Iterator it(*bindings);
    while (auto* binding = static_cast<Binding*>(it.next())) {
        it.removeCurrent();
        delete binding;
    }
    delete bindings;
}
