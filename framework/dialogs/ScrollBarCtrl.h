// A "scrollbar" control, whose window is made by create. Its ScrollState (bar SB_CTL) follows the scroll
// messages the control sends its dialog.
#pragma once

#include "framework/dialogs/CtrlWindow.h"

class ScrollBarCtrl : public CtrlWindow {
public:
    ScrollBarCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId);
    ScrollBarCtrl(Window* dialog, uint16_t controlId) : CtrlWindow(dialog, controlId) {}

    // Moves the state by a WM_HSCROLL or WM_VSCROLL that the control sent.
    void followScroll(const Event& event);
};
