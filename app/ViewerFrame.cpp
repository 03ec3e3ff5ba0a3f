/*
 * Builds the main window and keeps its menu, tool bar and status bar in step with the active
 * document. The constructor loads the settings, places the window by them and then makes the bars,
 * and bindCommands ties menu commands to member functions. Opening a document, or a callback from
 * a text pane, leads to updateCommandState, which reads the active child and refreshes everything
 * around it. Moves and sizes pass through onMove and onSize, which share movedFromX and movedFromY
 * and save the placement.
 */
#include "app/ViewerFrame.h"

#include <initializer_list>

#include "app/ViewerToolBar.h"
#include "framework/core/Application.h"
#include "framework/core/Bitmap.h"
#include "framework/core/EdgeBox.h"
#include "framework/core/Icon.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MarginBox.h"
#include "framework/core/Menu.h"
#include "framework/core/ResourceName.h"
#include "framework/mdi/MDImargin.h"
#include "framework/visual/StatusBar.h"
#include "framework/visual/StatusPane.h"
#include "platform/api/kernel.h"
#include "platform/api/shell.h"
#include "platform/api/user.h"
#include "resources/tessaral_ids.h"
#include "view/CommandStateUpdate.h"
#include "view/TextPane.h"
#include "view/ViewChild.h"

namespace {

constexpr int16_t toolBarHeight = 26;
constexpr uint16_t firstViewChildId = 1000;
constexpr uint16_t windowPopupPosition = 4;
// The status bar: its clock pane, the message pane for menu help and the two panes the viewer adds.
constexpr uint16_t statusBarStyle = 0x9100;
// The line pane holds its text for the largest line numbers, line counts and columns.
constexpr const char* widestLinePaneText = "Line 2147483647/2147483647 Col 32767";
constexpr int16_t sizePaneWidth = 72;
// The line pane when no document is open: blanks as wide as its usual text.
constexpr const char* blankLinePane = "                      ";

// The frame whose command state the text panes update; there is one per run.
ViewerFrame* commandStateFrame = nullptr;

// A plain function, so it finds the frame through commandStateFrame; the test covers the time
// before the constructor's end and after the destructor has begun.
void updateFrameCommandState() {
    if (commandStateFrame) commandStateFrame->updateCommandState();
}

} // namespace

ViewerFrame::ViewerFrame(const char* title)
    : MDIframe(nullptr, new LayoutBox, WS_OVERLAPPEDWINDOW, title, 0, new Menu(ResourceName(MENU_WINDOW)),
               firstViewChildId) {
    DragAcceptFiles(handle, TRUE);
    bindMessage(this, &ViewerFrame::onDropFiles, WM_DROPFILES);

    // The path has to be known before loading, and loading has to come before MoveWindow and the
    // test of startMaximised, which use the loaded values.
    chooseSettingsPath(application->instance);
    loadSettings();
    reportOversizedSettings(handle);

    MoveWindow(handle, topLeftX, topLeftY, frameWidth, frameHeight, TRUE);
    if (startMaximised) show(SW_SHOWMAXIMIZED);

    // The menu must exist before bindCommands, which goes through it, and before the first
    // updateCommandState.
    menu = new Menu(ResourceName(MENU_BAR), this);
    menu->insertPopup(windowPopupPosition, "&Window", *windowMenu);
    bindCommands();
    setIcon(new Icon(ResourceName(ICON_VIEWER)));

    auto* topStrip = new MDImargin(this, new MarginBox(Placement::Top, layout), 0, nullptr);
    topStrip->show(SW_SHOW);
    toolBar = new ViewerToolBar(topStrip, new EdgeBox(Placement::Top, toolBarHeight, topStrip->layout),
                                ToolBar::edgeLine, new Bitmap(ResourceName(BITMAP_TOOL_GLYPHS)));
    toolBar->show(SW_SHOW);
    auto* bottomStrip = new MDImargin(this, new MarginBox(Placement::Bottom, layout), 0, nullptr);
    bottomStrip->show(SW_SHOW);
    statusBar = new StatusBar(bottomStrip, new EdgeBox(Placement::Bottom, 0, bottomStrip->layout),
                              statusBarStyle, nullptr);
    new StatusPane(statusBar, new EdgeBox(Placement::Right, sizePaneWidth, statusBar->layout), PANE_SIZE,
                   StatusPane::centred);
    new StatusPane(
        statusBar,
        new EdgeBox(Placement::Right, statusBar->paneWidthFor(widestLinePaneText), statusBar->layout),
        PANE_LINE, StatusPane::alignLeft);
    statusBar->show(SW_SHOW);

    // Arranged only now, when both strips and the bars inside them have joined the layout.
    layout->arrange(nullptr);

    windowMenu->insertItem(CM_NEXT_WINDOW, 4, "&Next Window", MF_STRING);
    windowMenu->insertItem(CM_PREV_WINDOW, 5, "&Prev Window", MF_STRING);
    menu->bindCommandRange(this, &ViewerFrame::switchWindow, CM_NEXT_WINDOW, CM_PREV_WINDOW);
    DrawMenuBar(handle);

    show(startShowCommand());
    MDIframe::show(SW_SHOWNORMAL);

    // Registered last, because updateCommandState uses the menu, the tool bar and the status bar
    // without testing them for null.
    commandStateFrame = this;
    registerCommandStateUpdate(updateFrameCommandState);
}

ViewerFrame::~ViewerFrame() {
    // Unregistered first: the base class is destroyed after this body, and a text pane that
    // reports a change by then must not reach a frame that is half gone.
    registerCommandStateUpdate(nullptr);
    commandStateFrame = nullptr;
    saveSettings();
}

void ViewerFrame::bindCommands() {
    // One handler serves the range and tells its commands apart by wParam.
    menu->bindCommandRange(this, &ViewerFrame::arrangeWindows, CM_CASCADE, CM_ARRANGE_ICONS);
    menu->bindCommand(this, &ViewerFrame::openFile, CM_OPEN);
    menu->bindCommand(this, &ViewerFrame::closeFile, CM_CLOSE);
    menu->bindCommand(this, &ViewerFrame::editFile, CM_EDIT_FILE);
    menu->bindCommand(this, &ViewerFrame::reloadFile, CM_RELOAD);
    menu->bindCommand(this, &ViewerFrame::followFile, CM_FOLLOW);
    menu->bindCommand(this, &ViewerFrame::exitViewer, CM_EXIT);
    menu->bindCommand(this, &ViewerFrame::copySelection, CM_COPY);
    menu->bindCommand(this, &ViewerFrame::goToLine, CM_GOTO_LINE);
    menu->bindCommand(this, &ViewerFrame::find, CM_FIND);
    menu->bindCommand(this, &ViewerFrame::findNext, CM_FIND_NEXT);
    menu->bindCommand(this, &ViewerFrame::findPrev, CM_FIND_PREV);
    menu->bindCommand(this, &ViewerFrame::configure, CM_CONFIGURATION);
    menu->bindCommand(this, &ViewerFrame::chooseFont, CM_FONT);
    menu->bindCommand(this, &ViewerFrame::about, CM_ABOUT);
    menu->bindCommand(this, &ViewerFrame::help, CM_HELP);
}

int ViewerFrame::startShowCommand() const {
    int command = application->showCommand;
    // Bit 2 is set in the minimised commands, such as SW_SHOWMINIMIZED (2) and SW_SHOWMINNOACTIVE
    // (7), so a start as an icon is respected. With startMaximised, SW_SHOWNORMAL (1) has the bit
    // clear and becomes SW_SHOWMAXIMIZED.
    return startMaximised && !(command & 2) ? SW_SHOWMAXIMIZED : command;
}

// The cast is unchecked and passes null through, so callers test the result before use.
ViewChild* ViewerFrame::activeChild() const {
    // Every MDI child of this frame is a view child.
    return static_cast<ViewChild*>(activeMDIchild());
}

// Takes charge of a new child: one whose file did not load is deleted here, so after false the
// caller must not touch the pointer again.
bool ViewerFrame::showOpenedChild(ViewChild* child) {
    if (!child) return false;
    if (!child->isLoaded()) {
        delete child;
        return false;
    }
    if (followNewWindows) child->textPane->follow(true);
    child->show(openFilesMax ? SW_SHOWMAXIMIZED : SW_SHOW);
    updateCommandState();
    return true;
}

void ViewerFrame::updateCommandState() {
    ViewChild* child = activeChild();
    if (child && child->textPane) {
        for (uint16_t command : {CM_FIND, CM_FIND_NEXT, CM_FIND_PREV, CM_GOTO_LINE, CM_EDIT_FILE, CM_RELOAD,
                                 CM_FOLLOW, CM_CLOSE})
            menu->grayItem(command, 0);
        // The two calls count in opposite senses: 1 grays a menu item but enables a button. Copy
        // depends on a shown selection, not just on an open document.
        menu->grayItem(CM_COPY, child->textPane->selShown ? 0 : 1);
        toolBar->enableButton(CM_COPY, child->textPane->selShown ? 1 : 0);
        for (uint16_t command : {CM_CLOSE, CM_EDIT_FILE, CM_FIND})
            toolBar->enableButton(command, 1);
        TextPane* pane = child->textPane;
        showFollowing(pane->following());
        char text[64];
        // firstColumn counts from 0, so a view that is not scrolled sideways reads Col 1.
        wsprintf(text, "Line %d/%d Col %d", static_cast<int>(pane->fileBuffer.pageStartMark.line),
                 static_cast<int>(pane->fileBuffer.lineCount), pane->firstColumn + 1);
        statusBar->setPaneText(PANE_LINE, text);
        wsprintf(text, "%d by %d", pane->rows, pane->columns);
        statusBar->setPaneText(PANE_SIZE, text);
        return;
    }
    for (uint16_t command : {CM_FIND, CM_FIND_NEXT, CM_FIND_PREV, CM_COPY, CM_GOTO_LINE, CM_EDIT_FILE,
                             CM_RELOAD, CM_FOLLOW, CM_CLOSE})
        menu->grayItem(command, 1);
    for (uint16_t command : {CM_CLOSE, CM_EDIT_FILE, CM_COPY, CM_FIND})
        toolBar->enableButton(command, 0);
    statusBar->setPaneText(PANE_LINE, blankLinePane);
    showFollowing(false);
}

// The check mark of Follow and the word in the message pane; the pane is touched only when that changes,
// so that a viewer that never follows shows what it always did.
void ViewerFrame::showFollowing(bool on) {
    menu->checkItem(CM_FOLLOW, on ? 1 : 0);
    if (on == followShown) return;
    followShown = on;
    statusBar->setPaneText(StatusBar::messagePaneId, on ? "Follow" : "");
}

int16_t ViewerFrame::onDropFiles(const Event& event) {
    HDROP drop = static_cast<HDROP>(event.wParam);
    // The index 0xFFFF asks for the number of dropped files instead of a name.
    UINT count = DragQueryFile(drop, 0xFFFF, nullptr, 0);
    POINT point{};
    DragQueryPoint(drop, &point);
    for (UINT index = 0; index < count; ++index) {
        char name[pathSize] = {};
        // A name that cannot be fetched is passed over, and the remaining files still open.
        if (!DragQueryFile(drop, index, name, sizeof name)) continue;
        auto* child = new ViewChild(this, fontRecord, addVScroll, addHScroll, name);
        if (child && child->isLoaded()) child->textPane->showOffset = showOffset;
        // showOpenedChild stands first so that it runs for every file; a file that failed does not
        // restore the frame. Once restored, onSize clears iconic and later files skip the step.
        if (showOpenedChild(child) && restoreOnDropFile && iconic) show(SW_SHOWNORMAL);
    }
    // Releases the drop's data, so it has to follow the last query.
    DragFinish(drop);
    return 1;
}

// The placement kept is the last normal one: the move that comes with a maximise or minimise, ahead of its
// size message, is undone by onSize.
int16_t ViewerFrame::onMove(const Event& event) {
    // Keeps the old position before it is overwritten. If the frame stands at 100, 80 and a
    // maximise moves it to -4, -4, movedFromX and movedFromY hold 100, 80 until onSize puts them
    // back.
    movedFromX = topLeftX;
    movedFromY = topLeftY;
    RECT rect{};
    GetWindowRect(handle, &rect);
    topLeftX = static_cast<int16_t>(rect.left);
    topLeftY = static_cast<int16_t>(rect.top);
    saveSettings();
    return MDIframe::onMove(event);
}

int16_t ViewerFrame::onSize(const Event& event) {
    iconic = 0;
    // -1 means that no move is waiting to be undone. For a normal size the position put back here
    // is replaced below by the window's real one.
    if (movedFromX >= 0) {
        topLeftX = movedFromX;
        topLeftY = movedFromY;
    }
    if (event.wParam == SIZE_MAXIMIZED) {
        isMaximised = 1;
    } else if (event.wParam == SIZE_MINIMIZED) {
        // isMaximised stays as it was, so a maximised frame that is minimised still counts as
        // maximised.
        iconic = 1;
    } else {
        RECT rect{};
        GetWindowRect(handle, &rect);
        topLeftX = static_cast<int16_t>(rect.left);
        topLeftY = static_cast<int16_t>(rect.top);
        // Width and height are differences of screen edges: left 100 and right 740 give 640.
        frameWidth = static_cast<int16_t>(rect.right - rect.left);
        frameHeight = static_cast<int16_t>(rect.bottom - rect.top);
        isMaximised = 0;
    }
    // Cleared so that a later size message without a move does not bring back an outdated
    // position.
    movedFromX = movedFromY = -1;
    // Saved after the correction, which replaces the passing position that onMove has already
    // saved.
    saveSettings();
    MDIframe::onSize(event);
    return 0;
}
