/*
 * Creates a control window whose class name comes from a registry record, then makes the record's
 * class procedure, if it has one, the control's previousProc.
 */
#include "framework/dialogs/RegisteredCtrl.h"

#include "framework/dialogs/ControlClassRegistry.h"

RegisteredCtrl::RegisteredCtrl(Window* parent, LayoutBox* layout, DWORD controlStyle, const char* text,
                               uint16_t controlId, const ControlClassRecord& record)
    : CtrlWindow(parent, layout, controlStyle, text, controlId) {
    kind = registeredClass;
    className = record.className;
    CtrlWindow::create();
    if (handle && record.classProcedure) previousProc = record.classProcedure;
}
