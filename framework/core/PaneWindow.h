// The framework's drawing surface: a child window of the class "PaneWindowCL" that owns a display context
// for its whole life, paints through it, keeps a caret while it has the focus, and scrolls, through its
// scroller when it has one, else by moving the display context's window origin.
#pragma once

#include "framework/core/ChildWindow.h"
#include "framework/core/SimpleList.h"

class Caret;
class DisplayContext;

class PaneWindow : public ChildWindow {
public:
    // Creates the system window at once.
    PaneWindow(Window* parent, LayoutBox* layout, DWORD style);
    ~PaneWindow() override;

    WNDCLASS* windowClass() override;
    int16_t onScroll(const Event& event) override;
    int16_t onFocus(const Event& event) override;
    void show(int command) override;

    virtual int16_t onPaint(const Event& event);
    virtual void dcChanged();
    virtual int16_t visualHook(void* first, void* second);
    virtual int16_t printBand(DisplayContext* dc, RECT* rect);
    virtual int16_t nextPage();
    virtual void scrollContents(int16_t dx, int16_t dy, const RECT* rect);
    virtual void reservedPaneHook(void* argument);

    // WM_PAINT: onPaint between begin and end of the pane's window DC.
    int16_t paint(const Event& event);

    DisplayContext* dc = nullptr;
    SimpleList dcStack;
    Caret* caret = nullptr;
};

LRESULT paneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
