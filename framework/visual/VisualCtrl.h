// A control window of the class "VisualCtrl" that draws a tree of visual objects instead of a system
// control: the bitmap buttons, the tool-bar buttons and the 3D dialog controls. It is made as a new window
// or over a dialog's existing item, which it replaces. It owns its display context and root group.
#pragma once

#include <cstdint>

#include "framework/dialogs/CtrlWindow.h"

class DisplayContext;
class Label3D;
class VisualGroup;
class VisualObject;

class VisualCtrl : public CtrlWindow {
public:
    VisualCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* caption, uint16_t controlId);
    // Takes the place of the dialog's item with the id: its window, layout, caption, class, style, id,
    // cursor, colours and scroll states; the old object is deleted.
    VisualCtrl(Window* dialog, uint16_t controlId);
    ~VisualCtrl() override;

    WNDCLASS* windowClass() override;
    void create() override;
    LRESULT defaultProc(const Event* event) override;
    int16_t onMouseMove(const Event& event) override;
    int16_t onButtonUp(const Event& event) override;
    int16_t onButtonDown(const Event& event) override;
    int16_t onChar(const Event& event) override;
    int16_t onFocus(const Event& event) override;

    virtual int16_t onPaint(const Event& event);
    virtual void setFont(HFONT newFont, bool redraw);
    virtual HFONT getFont();
    virtual void setDisabled(bool flag);
    virtual void setStyle(DWORD newStyle, bool redraw);
    virtual String getText();
    virtual void setText(const char* newText);

    // The control paints: WM_PAINT between begin and end of its display context.
    int16_t paint(const Event& event);
    // A static text or group box gives the focus on to the next control of its dialog.
    bool passesFocus() const;

    DisplayContext* dc = nullptr;
    VisualGroup* root = nullptr;
    HFONT font = 0;
    VisualObject* primary = nullptr;
    Label3D* label = nullptr;
    // 1 for buttons, which keep the focus.
    uint16_t isButton = 0;

private:
    VisualCtrl(Window* dialog, uint16_t controlId, HFONT itemFont);
    // The font of the dialog's item with the id, read before the base construction deletes the item. An
    // item that a factory made is handed over as a system control is, which the dialog's attaching
    // otherwise leaves alone.
    static HFONT takeOverItem(Window* dialog, uint16_t controlId);
    void buildTree(HFONT initialFont);
    void redrawLabel();
};

LRESULT visualCtrlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
