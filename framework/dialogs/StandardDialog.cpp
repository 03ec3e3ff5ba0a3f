/*
 * Binds handlers for OK and Cancel where the dialog has those controls. OK makes two passes over
 * the children, validation and then transfer, so a refused value leaves the variables untouched by
 * this OK.
 */
#include "framework/dialogs/StandardDialog.h"

#include "framework/core/ChildWindow.h"
#include "framework/core/ObjectList.h"

StandardDialog::StandardDialog(Window* owner, const ResourceName& name) : DialogFrame(owner, name, 0, false) {
    if (findChild(IDOK))
        addCommandBinding(new CommandBinding(IDOK, IDOK, Handler(this, &StandardDialog::onOk)));
    if (findChild(IDCANCEL))
        addCommandBinding(new CommandBinding(IDCANCEL, IDCANCEL, Handler(this, &StandardDialog::onCancel)));
}

int16_t StandardDialog::onOk(const Event&) {
    {
        ObjectList::Iterator it(children);
        while (auto* child = dynamic_cast<ChildWindow*>(static_cast<Window*>(it.next()))) {
            if (!IsWindowEnabled(child->handle) || child->validateControl()) continue;
            // The first control that refuses gets the focus, and returning before endDialog keeps
            // the dialog open for a correction.
            SetFocus(child->handle);
            dialogResult = 0;
            return 1;
        }
    }
    ObjectList::Iterator it(children);
    while (auto* child = dynamic_cast<ChildWindow*>(static_cast<Window*>(it.next())))
        if (IsWindowEnabled(child->handle)) child->transferControl();
    dialogResult = 1;
    endDialog();
    return 1;
}

int16_t StandardDialog::onCancel(const Event&) {
    dialogResult = 0;
    endDialog();
    return 1;
}
