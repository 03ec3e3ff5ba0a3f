// The button form of a VisualCtrl: its group holds a push face (the primary object) and its caption (the
// label). It adds the space bar, the system's button messages BM_GETCHECK to BM_SETSTYLE, the focus
// rectangle and, for bitmap buttons, the default ring. Bitmap buttons, tool-bar buttons, 3D check boxes and
// radio buttons are VisualButtons; each subclass puts its own face and caption in place with holdParts.
#pragma once

#include <cstdint>

#include "framework/visual/VisualCtrl.h"

class ButtonFace;
class LayoutItem;
class PushFace;

class VisualButton : public VisualCtrl {
public:
    // A new control; the caller (or subclass) creates its window.
    VisualButton(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);
    // Takes the place of the dialog's item with the id, also when that item is itself a visual control
    // made from the template: its font, focus and default ring carry over to this button.
    VisualButton(Window* dialog, uint16_t controlId);

    LRESULT defaultProc(const Event* event) override;
    int16_t onSize(const Event& event) override;
    int16_t onButtonUp(const Event& event) override;
    int16_t onButtonDown(const Event& event) override;
    int16_t onFocus(const Event& event) override;
    // The face takes the button style too.
    void setStyle(DWORD newStyle, bool redraw) override;

    // The space bar went down (not a repeat): the face draws pressed.
    virtual void keyDown(WPARAM key);
    // The space bar came up: a pressed face draws released and the parent gets WM_COMMAND.
    virtual void keyUp(WPARAM key);
    virtual void setButtonStyle(DWORD newStyle);

    // Makes the face the primary object and the caption the label; a ButtonFace draws its ButtonCaption.
    // Both belong to the group already (made with root as owner). The focus and default ring of a
    // replaced item are given to them here.
    void holdParts(PushFace* face, Label3D* caption);
    // A new layout item over the whole client area, for the face and the caption.
    LayoutItem* fillingItem() const;
    PushFace* face() const;
    // The face when it is a ButtonFace (bitmap and tool-bar buttons), else none.
    ButtonFace* buttonFace() const;
    // BM_GETCHECK: 0 normal, 1 latched, 2 pressed.
    LRESULT checkState() const;

    // 1 for the dialogs' bitmap buttons, whose default ring follows the focus.
    uint16_t bitmapButton = 0;
    // The space bar is down on a button: one flag for all buttons, so that key repeats press nothing again.
    static uint16_t keyHeld;

protected:
    // setDisabled of the buttons with a ButtonFace: the face and its caption take the flag and the face
    // redraws; without a face only the caption does.
    void disableButtonFace(bool flag);
    // setButtonStyle of the buttons with a ButtonFace: the toggle bit decides whether clicks latch.
    void toggleButtonFace(DWORD newStyle);

private:
    // What a replaced item hands on; read before the base construction deletes it.
    struct Replaced {
        uint16_t focus = 0;
        uint16_t defaultRing = 0;
    };
    VisualButton(Window* dialog, uint16_t controlId, Replaced replaced);
    static Replaced takeOver(Window* dialog, uint16_t controlId);
    void drawRing(bool shown);
    // Whether Enter in the dialog presses this button: it has the focus, or no push button has it and this
    // is the dialog's default button (command 1 when the dialog names none).
    bool pressedByEnter() const;
    // A face pressed by the space bar goes back to its look before the press, without a command.
    void cancelKeyPress();

    Replaced replaced;
};
