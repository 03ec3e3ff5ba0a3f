// A document window inside the MDI client. It has the client create its window hidden, shows and activates
// it, tells the main window of each activation change so that its Menu joins the frame's menu bar while it
// is active, and, when autoDelete is set, is deleted by the frame one step after its window is gone.
// The frame owns it (it is in the frame's child list).
#pragma once

#include "framework/core/MenuWindow.h"

// Private messages posted to the main window (the MDI frame).
// wParam: the activation flag of WM_MDIACTIVATE; lParam: the MDIchild.
constexpr UINT ChildActivated = 0x0405;
// wParam: 0; lParam: the EventHandler to delete.
constexpr UINT DeleteLater = 0x1851;

class MDIchild : public MenuWindow {
public:
    // parent is the MDI frame; the window is created at once, hidden.
    MDIchild(Window* parent, LayoutBox* layout, DWORD style, const char* title, uint16_t id);
    ~MDIchild() override;

    LRESULT defaultProc(const Event* event) override;
    WNDCLASS* windowClass() override;
    void show(int command) override;
    void create() override;
    // WM_MDIACTIVATE: wParam nonzero when this child becomes active; lParam's low word is the child being
    // activated, the high word the one being deactivated.
    virtual int16_t onMdiActivate(const Event& event);

    void activate();
    // The MDI client activates the child after the active one.
    void activateNext();

    // Puts the Menu of the child in the Event's lParam into the main window's menu bar (wParam nonzero) or
    // takes it out again (wParam 0).
    static void mergeChildMenu(const Event& event);
    // Takes every ChildActivated waiting for the main window out of the queue and merges it at once, so
    // that no merge is left to refer to a child that is about to go.
    static void deliverPendingActivations();
};
