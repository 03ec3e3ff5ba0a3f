// A control of a class in the dialog frames' control-class registry, made at construction; what the
// framework does not take goes to the procedure the class reported, or to DefWindowProc.
#pragma once

#include "framework/dialogs/CtrlWindow.h"

struct ControlClassRecord;

class RegisteredCtrl : public CtrlWindow {
public:
    RegisteredCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId,
                   const ControlClassRecord& record);
};
