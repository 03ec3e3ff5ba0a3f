/*
 * Builds a status line from a font, border items and panes, and shows menu help in one of the
 * panes. The constructor's steps depend on each other: the font gives the height, and the panes
 * need the frame group and the bar's layout. Afterwards menu selections arrive at onMenuSelect
 * through the frame's menu, which swaps the help pane's text and puts the old one back when the
 * menu closes. Messages left to defaultProc are offered to the owner frame first.
 */
#include "framework/visual/StatusBar.h"

#include "framework/core/Application.h"
#include "framework/core/DisplayContext.h"
#include "framework/core/EdgeBox.h"
#include "framework/core/Font.h"
#include "framework/core/Menu.h"
#include "framework/core/MenuWindow.h"
#include "framework/visual/ClockPane.h"
#include "framework/visual/SolidPen.h"
#include "framework/visual/StatusPane.h"
#include "framework/visual/VisualGroup.h"
#include "framework/visual/forwardToOwnerFrame.h"
#include "platform/api/look.h"
#include "platform/api/user.h"

namespace {
constexpr int helpTextSize = 200;
constexpr int16_t sideBorder = 5;
} // namespace

StatusBar::StatusBar(Window* parent, LayoutBox* layout, uint16_t style, Font* givenFont)
    : VisualHost(parent, layout, WS_CHILD | WS_VISIBLE), style(style) {
    chooseFont(givenFont);
    computeHeight();
    background = GetSysColor(COLOR_BTNFACE);
    if (dc) {
        dc->setBackgroundColour(background);
        dc->setTextColour(GetSysColor(COLOR_BTNTEXT));
    }
    frameGroup = new VisualGroup(nullptr, new LayoutItem);
    if (frameGroup) {
        frameGroup->dc = dc;
        frameGroup->target = this;
    }
    buildStandardPanes();
    // wholeBarHelpStyle wins: style 0x2100 gives helpOverBar although there is a message pane, and
    // helpPane stays null.
    if ((style & (paneHelpStyle | messagePaneStyle)) && !(style & wholeBarHelpStyle)) {
        helpMode = helpInPane;
        helpPane = findPane(messagePaneId);
    } else if (style & wholeBarHelpStyle) {
        helpMode = helpOverBar;
    }
    if (helpMode == helpInPane || helpMode == helpOverBar) bindMenuHelp();
}

StatusBar::~StatusBar() {
    {
        ObjectList::Iterator it(panes);
        while (auto* pane = static_cast<StatusPane*>(it.next()))
            delete pane;
    }
    // Deleted after the panes, which were constructed with this group.
    delete frameGroup;
    frameGroup = nullptr;
    for (EdgeBox*& item : borderItems) {
        delete item;
        item = nullptr;
    }
}

void StatusBar::chooseFont(Font* given) {
    // 120/720 of an inch is 12 points: at 96 pixels per inch the height is 96 * 120 / 720 = 16.
    font = given ? given
                 : new Font("Helv", static_cast<int16_t>(screenMetrics.logPixelsY * 120 / 720), 0, 400, 0,
                            VARIABLE_PITCH, 0, 0, 0, 0, 0, 0, 0);
    if (!font) return;
    if (dc)
        dc->pushFont(font);
    else
        delete font;
}

void StatusBar::computeHeight() {
    int16_t textHeight = 0;
    if (font && dc) textHeight = font->textMetrics(*dc).tmHeight;
    // With the default gaps and a text height of 16 this is 4 + 2 + 0 + 16 + 2 = 24.
    auto height = static_cast<int16_t>(2 * frameGap + topGap + bottomGap + textHeight + 2);
    if (auto* edge = dynamic_cast<EdgeBox*>(layout)) edge->thicknessY = height;
    if (layout) layout->size.cy = height;
    const struct {
        Placement placement;
        int16_t thickness;
    } borders[4] = {{Placement::Top, static_cast<int16_t>(topGap + frameGap)},
                    {Placement::Right, static_cast<int16_t>(rightGap + sideBorder)},
                    {Placement::Bottom, static_cast<int16_t>(bottomGap + frameGap)},
                    {Placement::Left, static_cast<int16_t>(leftGap + sideBorder)}};
    // The border items keep the panes off the bar's edges: by default 4 at the top, 5 at the
    // right, 2 at the bottom and 5 at the left.
    for (int i = 0; i < 4; ++i)
        borderItems[i] = new EdgeBox(borders[i].placement, borders[i].thickness, layout);
}

void StatusBar::buildStandardPanes() {
    if (style & clockPaneStyle) new ClockPane(this);
    // The pane adds itself to panes in its constructor, so the pointer is not kept here; findPane
    // gets it back by id.
    if (style & messagePaneStyle)
        new StatusPane(this, new LayoutItem, messagePaneId, StatusPane::clipText | StatusPane::alignLeft);
}

Window* StatusBar::ownerFrame() const {
    if (!parent) return nullptr;
    return ownerIsGrandparent ? parent->parent : parent;
}

void StatusBar::bindMenuHelp() {
    // Without a MenuWindow as owner frame, or without a menu in it, nothing is bound and no menu
    // help appears.
    auto* frame = dynamic_cast<MenuWindow*>(ownerFrame());
    if (frame && frame->menu) frame->menu->bindMenuSelect(this, &StatusBar::onMenuSelect);
}

StatusPane* StatusBar::findPane(int16_t id) {
    ObjectList::Iterator it(panes);
    while (auto* pane = static_cast<StatusPane*>(it.next()))
        if (pane->id == id) return pane;
    return nullptr;
}

SIZE StatusBar::textExtent(const char* text) {
    if (!dc) return SIZE{0, 0};
    dc->begin();
    SIZE extent = dc->textExtent(text, 0);
    dc->end();
    return extent;
}

int16_t StatusBar::paneWidthFor(const char* text) {
    // StatusPane::drawText takes textInset off both sides, hence twice.
    return static_cast<int16_t>(textExtent(text).cx + 2 * StatusPane::textInset);
}

void StatusBar::setPaneText(int16_t id, const char* text) {
    if (StatusPane* pane = findPane(id)) pane->changeText(text);
}

void StatusBar::show(int command) {
    if (!(flags & shownOnce) && (style & messagePaneStyle)) {
        if (StatusPane* message = findPane(messagePaneId)) {
            // The Fill item is made only now, at the first show, so that panes added since the
            // constructor already have their items. The new item needs an arrange before it has a
            // place, which is done at once if the window exists.
            message->replaceLayout(new EdgeBox(Placement::Fill, 0, layout));
            if (layout && IsWindow(handle)) layout->arrange(nullptr);
        }
    }
    VisualHost::show(command);
}

int16_t StatusBar::onPaint(const Event& event) {
    if (!dc) return 0;
    // Only the part to be updated is filled. The background and the two edge lines come before
    // VisualHost::onPaint, so that what it draws lies on top.
    RECT area = dc->updateRect();
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc->hdc, &area, brush);
    DeleteObject(brush);
    RECT client;
    GetClientRect(handle, &client);
    {
        SolidPen black(dc->hdc, RGB(0, 0, 0));
        MoveTo(dc->hdc, 0, 0);
        LineTo(dc->hdc, client.right, 0);
    }
    SolidPen white(dc->hdc, RGB(255, 255, 255));
    MoveTo(dc->hdc, 0, 1);
    LineTo(dc->hdc, client.right, 1);
    return VisualHost::onPaint(event);
}

int16_t StatusBar::onMenuSelect(const Event& event) {
    if (!helpPane) return 0;
    WORD menuFlags = event.lowWord();
    // Must come before the flag test below: 0xFFFF contains those bits too, and the saved text
    // would never return.
    if (menuFlags == 0xFFFF && event.highWord() == 0) {
        helpActive = 0;
        helpPane->changeText(savedText.text());
        return 0;
    }
    // Popups, separators and the system menu leave the pane's present text standing.
    if (menuFlags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)) return 0;
    // Saved only at the first item of a menu session; moving on to a second item must not save the
    // first one's help as the pane's own text.
    if (!helpActive) {
        helpActive = 1;
        savedText = helpPane->text;
        helpModule = Application::instanceHandle();
    }
    char help[helpTextSize];
    // A help text is cut to 199 characters and the terminator. An item without a string empties
    // the pane, so that the help of the item before does not stay.
    if (LoadString(helpModule, event.wParam, help, helpTextSize) > 0)
        helpPane->changeText(help);
    else
        helpPane->changeText("");
    return 0;
}

LRESULT StatusBar::defaultProc(const Event* event) {
    LRESULT result;
    if (forwardToOwnerFrame(ownerFrame(), event, result)) return result;
    return VisualHost::defaultProc(event);
}
