// The MDI child window that shows one file: its text pane fills the client area, its caption is the file's
// name, and it takes the keyboard focus when activated, passing key-down messages to the pane. A child whose
// file did not load is never shown; its opener deletes it. Owned by the frame; owns its text pane.
#pragma once

#include "framework/mdi/MDIchild.h"

struct FontRecord;
class TextPane;

class ViewChild : public MDIchild {
public:
    // fontRecord: the font the frame keeps, or none for the system's fixed-pitch font.
    ViewChild(Window* frame, const FontRecord* fontRecord, bool addVScroll, bool addHScroll,
              const char* fileName);
    ~ViewChild() override;

    int16_t onSize(const Event& event) override;
    int16_t onMdiActivate(const Event& event) override;

    // The load check of every opener: a child without a pane counts as one whose file did not load.
    bool isLoaded() const;

    TextPane* textPane = nullptr;

private:
    // The box for a child or pane whose window could not be made.
    void showWindowUnavailable();
    void useFont(const FontRecord* fontRecord);
    int16_t passKeyDown(const Event& event);
    int16_t ignoreKeyUp(const Event& event);
};
