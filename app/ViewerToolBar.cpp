#include "app/ViewerToolBar.h"

#include "framework/core/Bitmap.h"
#include "framework/core/LayoutBox.h"
#include "framework/visual/ToolButton.h"
#include "platform/api/user.h"

namespace {

constexpr int16_t buttonTop = 2;
constexpr int16_t buttonWidth = 24;
constexpr int16_t buttonHeight = 22;

struct ButtonRow {
    uint16_t command;
    RECT glyph; // in the strip: left, top, right, bottom
    int16_t left;
    bool enabledAtStart;
};

// Open folder, closed folder, two pages, scissors, magnifier, question mark.
constexpr ButtonRow buttons[] = {
    {802, {16, 0, 32, 15}, 3, true},      {803, {32, 0, 48, 15}, 32, false},
    {804, {80, 0, 96, 15}, 61, false},    {807, {64, 0, 80, 15}, 89, false},
    {810, {128, 0, 144, 15}, 119, false}, {818, {112, 0, 128, 15}, 148, true},
};

} // namespace

ViewerToolBar::ViewerToolBar(Window* margin, LayoutBox* layout, uint32_t flags, Bitmap* strip)
    : ToolBar(margin, layout, flags, 0), strip(strip) {
    for (const ButtonRow& row : buttons) {
        // A Free item of its own, joined to no box: the button stays where it was made.
        auto* item = new LayoutBox(row.left, buttonTop, buttonWidth, buttonHeight);
        auto* button = new ToolButton(this, item, 0, row.command, strip, row.glyph);
        if (!button) {
            delete item;
            continue;
        }
        button->show(SW_SHOWNORMAL);
        if (!row.enabledAtStart) enableButton(row.command, 0);
    }
}

ViewerToolBar::~ViewerToolBar() {
    delete strip;
    strip = nullptr;
}
