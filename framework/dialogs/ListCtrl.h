// What list boxes and combo boxes share: the current item, selection by string, an item's text, and the
// binding of an index or a string variable. The two differ only in the messages they answer.
#pragma once

#include "framework/dialogs/CtrlWindow.h"

class ListCtrl : public CtrlWindow {
public:
    struct Messages {
        UINT getCurrent;
        UINT setCurrent;
        UINT selectString;
        UINT textLength;
        UINT getText;
    };

    ListCtrl(Window* parent, LayoutBox* layout, DWORD style, const char* text, uint16_t controlId,
             const Messages& messages);
    ListCtrl(Window* dialog, uint16_t controlId, const Messages& messages);

    int16_t currentIndex() const;
    void setCurrentIndex(int16_t index);
    // Selects the first item that begins with the text, searching from the start; the index or -1.
    int16_t selectString(const char* text);
    // Index -1 means the current item; false when there is none.
    bool itemText(int16_t index, String& text) const;
    void bindIndex(int16_t* variable);
    void bindString(String* variable);

    int16_t transferControl() override;
    int16_t loadControl() override;

protected:
    // The variable's text when it is bound to one; drop-down combo boxes with an edit take their window text.
    virtual void transferString(String& variable);

private:
    const Messages& messages_;
};
