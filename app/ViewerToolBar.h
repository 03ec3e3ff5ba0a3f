// The viewer's tool bar: the frame's tool bar with six picture buttons (Open, Close, Edit File, Copy, Find,
// Help) cut from one strip of glyphs, which the bar owns. The frame owns the bar; the buttons' commands
// reach the frame as the menu items' do.
#pragma once

#include <cstdint>

#include "framework/visual/ToolBar.h"

class Bitmap;

class ViewerToolBar : public ToolBar {
public:
    // margin is the frame's top margin strip and layout the bar's item in it; the bar takes the strip.
    // Open and Help start enabled, the document commands disabled.
    ViewerToolBar(Window* margin, LayoutBox* layout, uint32_t flags, Bitmap* strip);
    // Deletes the strip; the buttons go with the bar's child windows.
    ~ViewerToolBar() override;

    Bitmap* strip = nullptr;
};
