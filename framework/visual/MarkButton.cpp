/*
 * Joins a mark and a caption into one button and routes check state, style and enabling to them. A
 * derived control makes the mark and passes it to holdMark, which adds the caption. Messages go on
 * to VisualButton, except WM_GETDLGCODE, which is answered here.
 */
#include "framework/visual/MarkButton.h"

#include "framework/visual/ControlCaption.h"
#include "framework/visual/MarkFace.h"

// A control of a dialog may lie below a group box, over which it draws as the dialog's other controls do.
MarkButton::MarkButton(Window* parent, LayoutBox* layout, DWORD style, const char* caption,
                       uint16_t controlId)
    : VisualButton(parent, layout, style, caption, controlId) {
    this->style &= ~WS_CLIPSIBLINGS;
}

MarkButton::MarkButton(Window* dialog, uint16_t controlId) : VisualButton(dialog, controlId) {}

void MarkButton::holdMark(MarkFace* mark) {
    if (!root) return;
    auto* caption = new ControlCaption(root, fillingItem(), style, title.text(), ControlCaption::besideMark);
    holdParts(mark, caption);
}

LRESULT MarkButton::defaultProc(const Event* event) {
    if (event && event->message == WM_GETDLGCODE) return dialogCode;
    // The state is set before the base class also gets the message.
    if (event && event->message == BM_SETCHECK)
        if (PushFace* mark = face()) mark->state = event->wParam ? PushFace::latched : PushFace::normal;
    return VisualButton::defaultProc(event);
}

void MarkButton::setButtonStyle(DWORD newStyle) {
    // The high word of the window style is kept: 0x50010003 with a new style of 2 gives the mark
    // 0x50010002.
    if (auto* mark = dynamic_cast<MarkFace*>(primary)) mark->setButtonStyle((style & 0xFFFF0000u) | newStyle);
}

void MarkButton::setDisabled(bool flag) {
    if (auto* caption = dynamic_cast<ControlCaption*>(label); caption && handle) caption->erase();
    VisualButton::setDisabled(flag);
}

void MarkButton::bind(int16_t* variable) {
    boundVariable = variable;
    // The mode follows the pointer, so that isBound finds both in agreement.
    bindingMode = variable ? numberVariable : unbound;
}
