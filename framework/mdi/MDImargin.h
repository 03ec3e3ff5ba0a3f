// A strip on one edge of the MDI frame's client area that hosts a bar (the tool bar at the top, the status
// bar at the bottom). Its MarginBox joins the front of the frame's layout, so the strips take their edges
// before the MDI client fills the rest, and a strip is as high as its bar. The frame owns it.
#pragma once

#include "framework/core/MenuWindow.h"

class MDImargin : public MenuWindow {
public:
    // parent is the MDI frame, layout a MarginBox made with the frame's layout item as parent.
    MDImargin(Window* parent, LayoutBox* layout, DWORD style, const char* title);

    WNDCLASS* windowClass() override;
    void create() override;
};
