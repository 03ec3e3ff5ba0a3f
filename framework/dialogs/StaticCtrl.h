// A "static" control, made at construction. With SS_ICON its text names an icon of the application, which
// the control paints itself at 32 by 32 pixels.
#pragma once

#include "framework/dialogs/CtrlWindow.h"

class StaticCtrl : public CtrlWindow {
public:
    StaticCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId);
    StaticCtrl(Window* dialog, uint16_t controlId) : CtrlWindow(dialog, controlId) {}

    LRESULT defaultProc(const Event* event) override;

    HICON icon = 0;
};
