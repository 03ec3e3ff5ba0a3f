// The status line at the bottom of the main frame: a visual host in the frame's bottom margin strip that
// draws a row of status panes in its own font, shows the help text of the highlighted menu item in its
// message pane, and may hold a clock. The frame owns the bar; the bar owns its panes, border items and
// frame group.
#pragma once

#include <cstdint>

#include "framework/core/ObjectList.h"
#include "framework/core/String.h"
#include "framework/visual/VisualHost.h"

class EdgeBox;
class Font;
class StatusPane;
class VisualGroup;

class StatusBar : public VisualHost {
public:
    // style bits
    static constexpr uint16_t clockPaneStyle = 0x1000;
    static constexpr uint16_t messagePaneStyle = 0x0100;
    static constexpr uint16_t paneHelpStyle = 0x8000;
    static constexpr uint16_t wholeBarHelpStyle = 0x2000;
    // helpMode
    static constexpr uint16_t noHelp = 0;
    static constexpr uint16_t helpOverBar = 1;
    static constexpr uint16_t helpInPane = 2;

    static constexpr int16_t messagePaneId = 0;

    // parent is the frame's bottom margin strip, whose parent is the owner frame; layout the bar's item in
    // the strip, whose thickness the bar sets. Without a font the bar makes "Helv" of 12 points.
    StatusBar(Window* parent, LayoutBox* layout, uint16_t style, Font* font);
    ~StatusBar() override;

    LRESULT defaultProc(const Event* event) override;
    void show(int command) override;
    int16_t onPaint(const Event& event) override;
    virtual int16_t onMenuSelect(const Event& event);

    // Shows the text in the pane with the id; an unknown id or an unchanged text does nothing.
    void setPaneText(int16_t id, const char* text);
    StatusPane* findPane(int16_t id);
    // The size of the text in the bar's font; a pane sized from it holds the text.
    SIZE textExtent(const char* text);
    // The width of a pane whose text box just holds the text: the text's width and the pane's insets.
    int16_t paneWidthFor(const char* text);
    // The frame whose commands and menu selections the bar passes on.
    Window* ownerFrame() const;

    uint16_t style;
    uint16_t ownerIsGrandparent = 1;
    Font* font = nullptr; // owned by the display context, on whose font stack it stands
    int16_t topGap = 2;
    int16_t bottomGap = 0;
    int16_t rightGap = 0;
    int16_t leftGap = 0;
    int16_t frameGap = 2;
    EdgeBox* borderItems[4] = {};
    ObjectList panes;
    uint16_t paneCount = 0;
    VisualGroup* frameGroup = nullptr;
    uint16_t helpMode = noHelp;
    StatusPane* helpPane = nullptr;
    uint16_t helpActive = 0;
    String savedText;
    HINSTANCE helpModule = 0;

private:
    void chooseFont(Font* given);
    // The height from the font, written into the bar's item and the border items.
    void computeHeight();
    void buildStandardPanes();
    void bindMenuHelp();
};
