// A pane that shows one bitmap resource at its top-left corner: the About dialog's picture. Owns the
// bitmap, which goes with the pane.
#pragma once

#include <cstdint>

#include "framework/core/PaneWindow.h"

class Bitmap;
class ResourceName;

class PicturePane : public PaneWindow {
public:
    PicturePane(Window* parent, const ResourceName& picture, LayoutBox* layout);
    ~PicturePane() override;

    int16_t onPaint(const Event& event) override;

    Bitmap* bitmap = nullptr;
};
