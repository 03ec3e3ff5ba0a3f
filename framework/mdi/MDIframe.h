// The main window of a multiple-document interface: the frame window, the system MDI client inside it and
// the window pop-up in which the client lists its children. The frame's layout gives the client what the
// margin strips leave; commands go to the frame first, then to the active child. There is one per run.
#pragma once

#include "framework/core/MenuWindow.h"

class MDIchild;
class Menu;

class MDIframe : public MenuWindow {
public:
    // Without a windowMenu the frame makes an empty pop-up of its own; it owns the one it keeps. The frame
    // window and the MDI client exist when the constructor returns.
    MDIframe(Window* parent, LayoutBox* layout, DWORD style, const char* title, uint16_t id, Menu* windowMenu,
             uint16_t firstChildId);
    ~MDIframe() override;

    LRESULT defaultProc(const Event* event) override;
    WNDCLASS* windowClass() override;
    void show(int command) override;
    void create() override;

    void tile();
    void cascade();
    void arrangeIcons();
    // The framework object of the MDI client's active child, or none.
    static MDIchild* activeMDIchild();

    // Stands for the MDI client: its handle is the client's, it is not in the WinMap, and its layout item
    // fills what the margin strips leave of the frame's client area.
    MenuWindow* clientWindow = nullptr;
    Menu* windowMenu = nullptr;
    uint16_t firstChildId = 0;
};
