// The caption of a 3D dialog control: a 3D caption that places itself before each drawing as its control
// wants it, beside the mark of a check box or radio button, aligned in a static text, or over the top edge
// of a group box.
#pragma once

#include <cstdint>

#include "framework/visual/Label3D.h"

class ControlCaption : public Label3D {
public:
    enum Placement : uint16_t { besideMark, staticText, groupBox };
    static constexpr uint32_t captionLeft = 0x0020;
    static constexpr uint32_t staticAlignment = 0x0003;
    // 0 no caption, 0x0800 left, 0x1000 centred, 0x1800 right.
    static constexpr uint32_t groupPlacement = 0x1800;
    static constexpr uint32_t groupCentred = 0x1000;
    static constexpr uint32_t groupRight = 0x1800;

    ControlCaption(VisualGroup* owner, LayoutItem* layout, uint32_t style, const char* text,
                   Placement placement);

    // Placed, then drawn with its relief; a group box without caption placement draws none.
    void draw(const RECT* update) override;
    // Paints over the text area at the caption's current place.
    void erase();
    // False for a group box whose style places no caption.
    bool isShown() const;

    Placement placement;

private:
    void place();
};
