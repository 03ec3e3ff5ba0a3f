// A window that may carry a menu bar: the frame, MDI children, margin strips and dialog frames. The first one
// made becomes the application's main window. It owns its Menu, whose bindings see its commands first.
#pragma once

#include "framework/core/Window.h"

class HandlerSet;
class Menu;

class MenuWindow : public Window {
public:
    MenuWindow(Window* parent, LayoutBox* layout, DWORD style, const char* title, uint16_t id);
    MenuWindow(LayoutBox* layout, DWORD style, const char* title, uint16_t id);
    explicit MenuWindow(Window* parent);
    ~MenuWindow() override;

    virtual void create();

    HandlerSet* handlerSet() const;

    Menu* menu = nullptr;

private:
    void becomeMainWindow();
};
