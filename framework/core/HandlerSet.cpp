/*
 * Keeps a list of bindings that is created with the first one added, offers events to them, and
 * frees them with the set.
 */
#include "framework/core/HandlerSet.h"

#include "framework/core/ObjectList.h"
#include "framework/core/Window.h"

HandlerSet::~HandlerSet() {
    deleteBindings(bindings_);
}

int HandlerSet::dispatch(const Event& event) {
    return offerToBindings(bindings_, event);
}

void HandlerSet::addBinding(Binding* binding, Window* owner) {
    if (!binding) return;
    if (!bindings_) bindings_ = new ObjectList;
    if (!bindings_ || !bindings_->insertFront(binding)) {
        delete binding;
        return;
    }
    // The owner gains the flags only once the binding is listed, and removeBinding does not take
    // them back.
    if (owner) owner->boundClasses |= flags_;
}

void HandlerSet::removeBinding(UINT message, HWND ownerWindow) {
    removeFirstMatchingBinding(bindings_, Event{0, 0, message, ownerWindow});
}
