// The viewer's main window: the MDI frame titled by its opener that holds one view child per open file,
// carries the settings as its own fields, binds the menu commands to its handlers, opens dropped files and
// tracks its placement so that each change is saved. Created and deleted by runViewer; owns its menus and
// children.
#pragma once

#include <cstdint>

#include "app/ViewerSettings.h"
#include "framework/mdi/MDIframe.h"

class MDIchild;
class StatusBar;
class ViewChild;
class ViewerToolBar;

class ViewerFrame : public MDIframe, public ViewerSettings {
public:
    explicit ViewerFrame(const char* title);
    // Saves the settings, then the MDI frame deletes the children.
    ~ViewerFrame() override;

    int16_t onSize(const Event& event) override;
    int16_t onMove(const Event& event) override;

    // Enables or greys the document commands after what the last command did to the active child, and shows
    // its page's first line and its size in rows and columns in the status bar.
    void updateCommandState();
    // The show command of the start: maximised when the settings say so, unless the program was started
    // minimised (or maximised already: the bit of value 2 marks those show commands).
    int startShowCommand() const;
    // Shows a child whose file loaded, maximised when the settings ask for that, and updates the command
    // state; a child whose file did not load (its box has been shown) is deleted. False for that one.
    bool showOpenedChild(ViewChild* child);

    // In the top and bottom margin strips, which the frame owns with its children.
    ViewerToolBar* toolBar = nullptr;
    StatusBar* statusBar = nullptr;
    int16_t movedFromX = -1;
    int16_t movedFromY = -1;
    int16_t iconic = 0;
    int16_t searchFlags = 0;

private:
    ViewChild* activeChild() const;
    // The MDI child before child among the frame's children, or child itself when it is the first.
    MDIchild* previousMDIchild(MDIchild* child);
    void bindCommands();
    void showNotFound(const char* caption);
    void showFollowing(bool on);
    bool followShown = false;

    int16_t onDropFiles(const Event& event);
    // Window commands.
    int16_t arrangeWindows(const Event& event);
    int16_t switchWindow(const Event& event);
    // File commands.
    int16_t openFile(const Event& event);
    int16_t closeFile(const Event& event);
    int16_t editFile(const Event& event);
    int16_t reloadFile(const Event& event);
    int16_t followFile(const Event& event);
    int16_t exitViewer(const Event& event);
    int16_t copySelection(const Event& event);
    // Search commands.
    int16_t goToLine(const Event& event);
    int16_t find(const Event& event);
    int16_t findNext(const Event& event);
    int16_t findPrev(const Event& event);
    // Options and help.
    int16_t configure(const Event& event);
    int16_t chooseFont(const Event& event);
    int16_t about(const Event& event);
    int16_t help(const Event& event);
};
