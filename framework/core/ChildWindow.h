// A WS_CHILD window kept in its parent's child list: base of panes and control wrappers. Its first show
// places it within its parent's client area through the layout.
#pragma once

#include "framework/core/Window.h"

class ChildWindow : public Window {
public:
    ChildWindow(Window* parent, LayoutBox* layout, DWORD style);
    explicit ChildWindow(Window* parent);

    void show(int command) override;
    virtual void create();
    virtual int16_t onChar(const Event& event);
    virtual int16_t transferControl();
    virtual int16_t validateControl();
    virtual int16_t loadControl();

private:
    void joinParent();
};
