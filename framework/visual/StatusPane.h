// One text field of the status bar: a framed box in the bar's root group that shows a text, aligned by its
// flags, and erases only what its last text covered. The bar owns its panes; a pane owns its bevel, layout
// item and gap item.
#pragma once

#include <cstdint>

#include "framework/core/String.h"
#include "framework/visual/FramedBox.h"

class EdgeBox;
class StatusBar;

class StatusPane : public FramedBox {
public:
    // flags
    static constexpr uint32_t alignLeft = 0x0001;
    static constexpr uint32_t alignRight = 0x0002;
    static constexpr uint32_t centred = 0x0004;
    static constexpr uint32_t clipText = 0x0400;
    static constexpr uint32_t noGapItem = 0x0800;
    static constexpr int16_t gapWidth = 4;
    // The text box lies this far inside the pane's rectangle: twice the bevel's width.
    static constexpr int16_t textInset = 2;

    // The layout item is joined to the bar's layout by the caller; a pane on the left or right edge gets a
    // gap item after it unless flags has noGapItem. Appends itself to the bar's panes.
    StatusPane(StatusBar* bar, LayoutItem* layout, int16_t id, uint32_t flags);
    ~StatusPane() override;

    void draw(const RECT* update) override;

    // Takes another layout item in place of its own (deleted), and drops its gap item.
    void replaceLayout(LayoutItem* item);
    // Joins an EdgeBox of thickness 4 and the pane's placement to the bar's layout, on the left and right
    // edges only.
    void addGapItem();
    // Stores the text and invalidates the pane when it differs, with what the old text covered beyond it
    // (a text wider than the pane runs over its neighbours); false when it was the same.
    bool changeText(const char* newText);
    // Fills the old text's rectangle (or the inside of the pane when that is smaller) with the bar's
    // background; lastTextRect becomes empty.
    void eraseText();
    // The pane's rectangle in the bar, right and bottom outside.
    RECT paneRect() const;

    StatusBar* bar;
    String text;
    uint32_t flags;
    int16_t id;
    RECT lastTextRect{0, 0, 0, 0};
    EdgeBox* gapItem = nullptr;

private:
    void drawText();
};
