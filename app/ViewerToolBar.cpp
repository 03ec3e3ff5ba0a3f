#include "app/ViewerToolBar.h"

#include "framework/core/Bitmap.h"
#include "framework/core/LayoutBox.h"
#include "framework/visual/ToolButton.h"
#include "platform/api/user.h"
#include "resources/tessaral_ids.h"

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
    {CM_OPEN, {16, 0, 32, 15}, 3, true},        {CM_CLOSE, {32, 0, 48, 15}, 32, false},
    {CM_EDIT_FILE, {80, 0, 96, 15}, 61, false}, {CM_COPY, {64, 0, 80, 15}, 89, false},
    {CM_FIND, {128, 0, 144, 15}, 119, false},   {CM_HELP, {112, 0, 128, 15}, 148, true},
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
