// A dialog made from a dialog template resource by the framework itself: it reads the template, converts
// its dialog units to pixels, creates its frame window and one framework control per item, keeps the
// default button and the tab order, and can run modally in a nested message loop. Owned by the code that
// made it, or by itself with autoDelete.
#pragma once

#include <cstdint>

#include "framework/core/ResourceName.h"
#include "framework/core/Window.h"

class DialogTemplateReader;
class Font;
class Menu;
struct DialogTemplateItem;

class DialogFrame : public Window {
public:
    // The default-action request that edit fields send: WM_USER + 2 with this word in wParam and in the low
    // word of lParam.
    static constexpr UINT defaultActionRequest = WM_USER + 2;
    static constexpr WORD defaultActionWord = 0x1000;
    // Makes the dialog delete itself.
    static constexpr UINT deleteRequest = WM_USER + 3;

    DialogFrame(Window* owner, const ResourceName& name, DWORD extraStyle, bool createLater);
    ~DialogFrame() override;

    WNDCLASS* windowClass() override;
    int16_t onActivate(const Event& event) override;
    int16_t onFocus(const Event& event) override;
    void show(int command) override;
    // Makes the window, its menu and its controls, and releases the template.
    virtual void create();
    // An item of a class nothing else makes; by default nothing is made.
    virtual Window* createOtherControl(const char* className, const char* text, uint16_t controlId,
                                       POINT origin, SIZE size, DWORD controlStyle);
    virtual void beforeFirstShow();
    virtual void endDialog();

    // Runs the message loop until endDialog; owners and outer modal dialogs are disabled meanwhile.
    void runModal();
    // The focus to the first enabled tab stop, else to the first control.
    void focusFirstControl();
    // WM_NEXTDLGCTL: the focus to the previous or next tab stop.
    void moveFocus(bool previous);

    ResourceName templateName;
    const uint8_t* templateData = nullptr;
    size_t templateSize = 0;
    HGLOBAL templateResource = 0;
    HINSTANCE module = 0;
    uint16_t moduleLoaded = 0;
    uint8_t itemCount = 0;
    size_t itemsOffset = 0;
    ResourceName menuName;
    Menu* menu = nullptr;
    // A wrapper made to attach to an id the dialog has no control for: it stays without a window and the
    // dialog deletes it with itself, unless its owner deletes it first (it leaves the dialog then).
    void keepUnattached(Window* wrapper);
    void releaseUnattached(Window* wrapper);

    Font* dialogFont = nullptr;
    int16_t defaultButtonId = -1;
    uint16_t modal = 0;
    HWND savedFocus = 0;
    SIZE clientSize{0, 0};

private:
    ObjectList unattached;

    void loadTemplate();
    void readHeader();
    void releaseTemplate();
    SIZE frameSize() const;
    void registerClass();
    void trimSystemMenu();
    // The keyboard walks the controls in window order: showing them must not have changed it from the order
    // in which the template made them.
    void keepCreationOrder();
    void createControls();
    void createControl(const DialogTemplateItem& item, POINT origin, SIZE size);
    // The dialog's child that holds the focus or contains the window that does; none otherwise.
    Window* focusedChild() const;
};

// The dialog window procedure.
LRESULT dialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
