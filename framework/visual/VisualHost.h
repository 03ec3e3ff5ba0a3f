// A pane window that hosts a tree of visual objects (the status bar, the tool bar): its root group shares
// the window's layout item and display context, paints the area being painted and takes the window's mouse
// and keys. The host owns the root group.
#pragma once

#include "framework/core/PaneWindow.h"

class VisualGroup;

class VisualHost : public PaneWindow {
public:
    VisualHost(Window* parent, LayoutBox* layout, DWORD style);
    ~VisualHost() override;

    int16_t onSize(const Event& event) override;
    int16_t onMouseMove(const Event& event) override;
    int16_t onButtonUp(const Event& event) override;
    int16_t onButtonDown(const Event& event) override;
    int16_t onChar(const Event& event) override;
    int16_t onPaint(const Event& event) override;
    int16_t printBand(DisplayContext* dc, RECT* rect) override;

    VisualGroup* root = nullptr;
};
