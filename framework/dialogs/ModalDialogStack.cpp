/*
 * Keeps the modal dialogs in a list whose front is the top of the stack. The first push creates
 * the list, so top and remove must cope without one.
 */
#include "framework/dialogs/ModalDialogStack.h"

#include "framework/core/ObjectList.h"

DialogFrame* ModalDialogStack::top() const {
    if (!list_) return nullptr;
    ObjectList::Iterator it(*list_);
    return static_cast<DialogFrame*>(it.next());
}

void ModalDialogStack::push(DialogFrame* dialog) {
    if (!list_) list_ = new ObjectList;
    if (list_) list_->insertFront(dialog);
}

void ModalDialogStack::remove(DialogFrame* dialog) {
    if (list_) list_->remove(dialog);
}

ModalDialogStack& modalDialogStack() {
    static ModalDialogStack stack;
    return stack;
}
