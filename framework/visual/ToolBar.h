// The row of picture buttons at the top of a frame: a visual host in one of the frame's margin strips whose
// buttons are child windows of their own, placed by the bar's button layout. It draws a black line on its
// edge toward the frame's client area (or a bevel around itself) and passes its buttons' commands and help
// selections on to the frame. The frame owns the bar; the bar owns its button layout, frame group and bevel.
#pragma once

#include <cstdint>

#include "framework/core/LayoutStrategy.h"
#include "framework/visual/VisualHost.h"

class BevelBox;
class VisualGroup;

class ToolBar : public VisualHost {
public:
    // barFlags
    static constexpr uint32_t edgeLine = 0x0001;
    static constexpr uint32_t lineOnRight = 0x0002;
    static constexpr uint32_t lineOnLeft = 0x0004;
    static constexpr uint32_t lineOnTop = 0x0008;
    static constexpr uint32_t lineOnBottom = 0x0010;
    static constexpr uint32_t bevelFrame = 0x0200;

    // Places the buttons' items: those placed Free keep their position and size; the others flow in a
    // row (or a column) after one another, with the margins around and between them.
    class ButtonLayout : public LayoutStrategy {
    public:
        ButtonLayout(bool horizontal, int16_t marginX, int16_t marginY)
            : horizontal(horizontal), marginX(marginX), marginY(marginY) {}

        void arrange(RECT& area, ObjectList& children, uint16_t childCount) override;
        void measure(SizeRequest& request, ObjectList& children, uint16_t childCount) override;

        bool horizontal;
        int16_t marginX;
        int16_t marginY;
    };

    // parent is a margin strip of the owner frame and layout the bar's item in it; flags as above (the
    // edge bits are chosen from the item's placement); windowStyle adds window style bits to WS_CHILD.
    ToolBar(Window* parent, LayoutBox* layout, uint32_t flags, DWORD windowStyle);
    ~ToolBar() override;

    LRESULT defaultProc(const Event* event) override;
    int16_t onSize(const Event& event) override;
    int16_t onPaint(const Event& event) override;

    // Enables the button with the command id when flag is nonzero, else disables it; an id that no button
    // has does nothing.
    void enableButton(uint16_t commandId, int16_t flag);
    // The frame whose commands and help selections the bar passes on.
    Window* ownerFrame() const;

    uint32_t barFlags;
    uint16_t ownerIsGrandparent = 1;
    ButtonLayout* buttonLayout = nullptr;
    VisualGroup* frameGroup = nullptr;
    BevelBox* bevelBox = nullptr;

private:
    void drawEdgeLine() const;
};
