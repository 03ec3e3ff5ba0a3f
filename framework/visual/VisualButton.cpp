/*
 * Turns keyboard, focus and button messages into looks of a push face and commands to the parent.
 * The pressed or latched state lives in the face alone; checkState translates it for BM_GETCHECK
 * and BM_GETSTATE, and defaultProc changes it through the face's draw methods. A subclass must
 * call holdParts first: until then there is no face, and most methods do nothing or answer 0.
 * Space presses the face on key down and sends the command on key up, unless losing the focus
 * cancels the press in between.
 */
#include "framework/visual/VisualButton.h"

#include <initializer_list>

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutBox.h"
#include "framework/visual/ButtonCaption.h"
#include "framework/visual/ButtonFace.h"
#include "framework/visual/SolidPen.h"
#include "framework/visual/VisualGroup.h"
#include "platform/api/look.h"

uint16_t VisualButton::keyHeld = 0;

namespace {
// BM_GETSTATE adds this to the check state while the caption has the focus.
constexpr LRESULT focusState = 0x000C;
} // namespace

VisualButton::VisualButton(Window* parent, LayoutBox* layout, DWORD style, const char* caption,
                           uint16_t controlId)
    : VisualCtrl(parent, layout, style, caption, controlId) {
    isButton = 1;
}

// takeOver runs as an argument of the delegated constructor, so it reads the old item before the
// base class is constructed and replaces it.
VisualButton::VisualButton(Window* dialog, uint16_t controlId)
    : VisualButton(dialog, controlId, takeOver(dialog, controlId)) {}

VisualButton::VisualButton(Window* dialog, uint16_t controlId, Replaced replaced)
    : VisualCtrl(dialog, controlId), replaced(replaced) {
    isButton = 1;
}

// A visual control is asked for its own focus and ring flags. For any other window the system
// focus decides both, since there is no ring flag to read. With no such item both stay 0.
VisualButton::Replaced VisualButton::takeOver(Window* dialog, uint16_t controlId) {
    Replaced found;
    Window* old = dialog ? dialog->findChild(controlId) : nullptr;
    if (!old) return found;
    if (auto* visual = dynamic_cast<VisualCtrl*>(old)) {
        found.focus = visual->label ? visual->label->focus : 0;
        if (auto* oldFace = dynamic_cast<ButtonFace*>(visual->primary))
            found.defaultRing = oldFace->defaultRing;
        return found;
    }
    if (old->handle) {
        found.focus = GetFocus() == old->handle ? 1 : 0;
        found.defaultRing = found.focus;
    }
    return found;
}

// bitmapButton must be set before this call, or the default ring of the replaced item is not
// carried over. A face or caption of another class is still held, just not linked to the other.
void VisualButton::holdParts(PushFace* face, Label3D* caption) {
    primary = face;
    label = caption;
    auto* buttonFace = dynamic_cast<ButtonFace*>(face);
    if (buttonFace) buttonFace->caption = dynamic_cast<ButtonCaption*>(caption);
    if (caption) caption->focus = replaced.focus;
    if (buttonFace && bitmapButton) buttonFace->defaultRing = replaced.defaultRing;
}

// Before the window exists the size comes from the layout item; with neither, the new item is 0 by
// 0.
LayoutItem* VisualButton::fillingItem() const {
    RECT client{0, 0, 0, 0};
    if (handle)
        GetClientRect(handle, &client);
    else if (layout)
        client = RECT{0, 0, layout->size.cx, layout->size.cy};
    return new LayoutItem(0, 0, client.right, client.bottom);
}

PushFace* VisualButton::face() const {
    return dynamic_cast<PushFace*>(primary);
}

ButtonFace* VisualButton::buttonFace() const {
    return dynamic_cast<ButtonFace*>(primary);
}

// Without a window only the flags are stored, and the next draw shows them.
void VisualButton::disableButtonFace(bool flag) {
    ButtonFace* buttonFace = this->buttonFace();
    if (!buttonFace) {
        VisualCtrl::setDisabled(flag);
        return;
    }
    buttonFace->disabled = flag ? 1 : 0;
    // The window bit counts as disabled too; it follows the flag so that enabling shows the picture again.
    if (flag)
        buttonFace->style |= WS_DISABLED;
    else
        buttonFace->style &= ~WS_DISABLED;
    if (label) label->disabled = flag ? 1 : 0;
    if (handle) buttonFace->draw(nullptr);
}

// Changes only what later clicks do; the state shown now stays, and nothing is redrawn.
void VisualButton::toggleButtonFace(DWORD newStyle) {
    if (ButtonFace* buttonFace = this->buttonFace())
        buttonFace->toggle = (newStyle & PushFace::toggleStyle) ? 1 : 0;
}

LRESULT VisualButton::checkState() const {
    PushFace* pushFace = face();
    if (!pushFace) return 0;
    switch (pushFace->state) {
    case PushFace::latched:
        return 1;
    case PushFace::pressedFromLatched:
    case PushFace::pressedFromNormal:
        return 2;
    default:
        return 0;
    }
}

int16_t VisualButton::onSize(const Event& event) {
    SIZE client{static_cast<int16_t>(event.lowWord()), static_cast<int16_t>(event.highWord())};
    // The casts give both pointers one type, which the braced list needs.
    for (VisualObject* part : {static_cast<VisualObject*>(primary), static_cast<VisualObject*>(label)})
        if (part && part->layout) part->layout->size = client;
    // The class does not redraw on sizing: the whole face moves with the new size.
    if (handle) InvalidateRect(handle, nullptr, TRUE);
    return VisualCtrl::onSize(event);
}

// Mouse buttons other than the left one are swallowed with 0 and never reach the base class.
int16_t VisualButton::onButtonDown(const Event& event) {
    if (event.message != WM_LBUTTONDOWN && event.message != WM_LBUTTONDBLCLK) return 0;
    return VisualCtrl::onButtonDown(event);
}

int16_t VisualButton::onButtonUp(const Event& event) {
    if (event.message != WM_LBUTTONUP) return 0;
    return VisualCtrl::onButtonUp(event);
}

// On loss of focus the key press is cancelled first, because the key-up message will go to another
// window and could not release this face.
int16_t VisualButton::onFocus(const Event& event) {
    bool gained = event.message == WM_SETFOCUS;
    if (!gained) cancelKeyPress();
    if (label) label->focus = gained ? 1 : 0;
    bool focusRectangle = true;
    if (bitmapButton) {
        if (ButtonFace* buttonFace = this->buttonFace()) {
            buttonFace->defaultRing = gained ? 1 : 0;
            if (buttonFace->style & ButtonFace::ringMargin) drawRing(gained);
        }
        // A bitmap button shows its focus by the ring, and gets the dotted rectangle as well only
        // when its style has focusStyle.
        focusRectangle = (style & ButtonCaption::focusStyle) != 0;
    }
    // A dotted rectangle around no text would stand for nothing.
    if (!focusRectangle || !label || !handle || !label->text.length()) return 0;
    if (auto* buttonCaption = dynamic_cast<ButtonCaption*>(label))
        buttonCaption->drawFocusInside(!gained);
    else
        label->drawFocus(!gained);
    return 0;
}

// Hiding the ring means drawing it again in the button face colour. The null brush keeps the
// picture inside untouched, and the inner block ends the pen's life before the context is ended.
void VisualButton::drawRing(bool shown) {
    DisplayContext* context = primary ? primary->displayContext() : nullptr;
    if (!context || !handle || !primary->layout) return;
    const LayoutItem& item = *primary->layout;
    context->begin();
    {
        SolidPen pen(context->hdc, shown ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNFACE));
        HGDIOBJ previous = SelectObject(context->hdc, GetStockObject(NULL_BRUSH));
        Rectangle(context->hdc, item.position.x, item.position.y, item.position.x + item.size.cx,
                  item.position.y + item.size.cy);
        SelectObject(context->hdc, previous);
    }
    context->end();
}

bool VisualButton::pressedByEnter() const {
    if (!parent || !parent->handle) return false;
    HWND focused = GetFocus();
    // Climbs from the focused window to the dialog's direct child that contains it, such as from
    // an edit field to its combo box. It ends with null when the focus is outside the dialog.
    while (focused && GetParent(focused) != parent->handle)
        focused = GetParent(focused);
    // Must come before the WM_GETDLGCODE query: this button answers that message by calling
    // pressedByEnter, so asking itself would recurse without end.
    if (focused == handle) return true;
    if (focused && (SendMessage(focused, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return false;
    LRESULT answer = SendMessage(parent->handle, DM_GETDEFID, 0, 0);
    // Without DC_HASDEFID the low word names no button, and IDOK stands in for it.
    return id == (HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : IDOK);
}

void VisualButton::keyDown(WPARAM) {
    if (PushFace* pushFace = face()) pushFace->drawPressed();
}

// The face is drawn released before the command goes out, since SendMessage returns only when the
// parent has finished handling it. The high word 0 of the last argument is the code for a click.
void VisualButton::keyUp(WPARAM) {
    if (PushFace* pushFace = face()) pushFace->drawReleased();
    if (parent && parent->handle) SendMessage(parent->handle, WM_COMMAND, id, MAKELONG(handle, 0));
}

void VisualButton::cancelKeyPress() {
    PushFace* pushFace = face();
    // A face with tracking set is held by something other than the space bar and is left as it is.
    if (!keyHeld || !pushFace || !pushFace->isPressed() || pushFace->tracking) return;
    keyHeld = 0;
    if (pushFace->state == PushFace::pressedFromLatched)
        pushFace->drawLatched();
    else
        pushFace->drawNormal();
}

// Plain buttons have nothing to change; subclasses with a ButtonFace override this to set its
// toggle flag.
void VisualButton::setButtonStyle(DWORD) {}

void VisualButton::setStyle(DWORD newStyle, bool redraw) {
    // The face takes the style first, so a redraw in the base class already finds it.
    if (PushFace* pushFace = face()) pushFace->style = newStyle;
    VisualCtrl::setStyle(newStyle, redraw);
}

LRESULT VisualButton::defaultProc(const Event* event) {
    if (!event) return 0;
    PushFace* pushFace = face();
    switch (event->message) {
    case WM_KEYDOWN:
        // Other keys and repeats of a held space bar count as handled and change nothing.
        if (event->wParam != VK_SPACE || keyHeld) return 1;
        keyHeld = 1;
        keyDown(event->wParam);
        return 1;
    case WM_KEYUP:
        if (event->wParam != VK_SPACE) return 1;
        keyHeld = 0;
        // Only a press made on this button by the space bar is released: the key may have gone down
        // on another control before the focus moved here.
        if (pushFace && pushFace->isPressed() && !pushFace->tracking) keyUp(event->wParam);
        return 1;
    case WM_GETDLGCODE:
        // To the dialog's keyboard a bitmap button is a push button, so that Enter presses the focused one,
        // whose default ring shows. The answer names the button Enter presses, so the dialog's keyboard
        // never restyles it.
        if (!bitmapButton) return VisualCtrl::defaultProc(event);
        return DLGC_BUTTON | (pressedByEnter() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    // Commands that arrive here are passed up unchanged, with the sender's id and handle.
    case WM_COMMAND:
        return parent && parent->handle
                   ? SendMessage(parent->handle, WM_COMMAND, event->wParam, event->lParam)
                   : 0;
    case BM_GETCHECK:
        return checkState();
    case BM_SETCHECK:
        if (!pushFace) return 0;
        // Any nonzero value latches the face, 2 included.
        if (event->wParam)
            pushFace->drawLatched();
        else
            pushFace->drawNormal();
        return 0;
    case BM_GETSTATE:
        // A latched button with the focus answers 1 + 12 = 13, a pressed one 2 + 12 = 14.
        return checkState() + (label && label->focus ? focusState : 0);
    case BM_SETSTATE:
        if (!pushFace) return 0;
        // Pressing applies only to a face that is not pressed yet. Releasing returns it to the
        // look it was pressed from and sends no command; other combinations do nothing.
        if (event->wParam == 1 &&
            (pushFace->state == PushFace::normal || pushFace->state == PushFace::latched))
            pushFace->drawPressed();
        else if (event->wParam == 0 && pushFace->state == PushFace::pressedFromLatched)
            pushFace->drawLatched();
        else if (event->wParam == 0 && pushFace->state == PushFace::pressedFromNormal)
            pushFace->drawNormal();
        return 0;
    case BM_SETSTYLE:
        // The message carries the button style only; the window bits of the style stay.
        setButtonStyle(event->wParam);
        // A style of 0x5000000B with a new button style of 9 becomes 0x50000009. A nonzero low
        // word of lParam asks for the redraw.
        setStyle((style & 0xFFFF0000u) | event->wParam, event->lowWord() != 0);
        return 0;
    default:
        return VisualCtrl::defaultProc(event);
    }
}
