// What 3D check boxes and radio buttons share: a VisualButton whose group holds a mark face over the whole
// control and a caption beside the mark, and that may be bound to a 16-bit variable of its dialog.
#pragma once

#include <cstdint>

#include "framework/visual/VisualButton.h"

class MarkFace;

class MarkButton : public VisualButton {
public:
    MarkButton(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);
    // Takes the place of the dialog's item with the id, as a VisualButton does.
    MarkButton(Window* dialog, uint16_t controlId);

    // BM_SETCHECK sets the check state directly, also while the mark is pressed. WM_GETDLGCODE tells the
    // dialog keyboard that this is a button, so that its mnemonic presses it.
    LRESULT defaultProc(const Event* event) override;
    // The mark decides again whether clicks latch it.
    void setButtonStyle(DWORD newStyle) override;
    // The caption is painted over before it is drawn grey or black again.
    void setDisabled(bool flag) override;

    // Data exchange with the variable (loadControl, transferControl); none unbinds.
    void bind(int16_t* variable);
    bool isBound() const { return bindingMode == numberVariable && boundVariable; }
    int16_t* variable() const { return static_cast<int16_t*>(boundVariable); }
    bool isChecked() { return SendMessage(handle, BM_GETCHECK, 0, 0) != 0; }
    void setChecked(bool checked) { SendMessage(handle, BM_SETCHECK, checked ? 1 : 0, 0); }

protected:
    // What WM_GETDLGCODE answers.
    LRESULT dialogCode = DLGC_BUTTON;

    // Puts the mark (made with root as owner over fillingItem) and a caption beside it into the group.
    void holdMark(MarkFace* mark);
};
