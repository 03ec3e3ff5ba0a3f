// What the standard controls share: per-window state tables, notifications and colours asked of the parent,
// the control font, the drawing pieces of the Windows 3.1 look, and the two places where the edit meets the
// caret and the clipboard. Nothing outside platform/controls includes it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"

namespace platform::controls {

// The state of every window of one control class, made at WM_NCCREATE and dropped at WM_NCDESTROY, so a
// handle that is reused later never finds the state of the window that had it before.
template <class State> class StateTable {
public:
    State* find(HWND window) {
        auto it = states_.find(window);
        return it == states_.end() ? nullptr : it->second.get();
    }
    State& create(HWND window) {
        auto& slot = states_[window];
        slot = std::make_unique<State>();
        return *slot;
    }
    void destroy(HWND window) { states_.erase(window); }

private:
    std::unordered_map<HWND, std::unique_ptr<State>> states_;
};

// The style bits that a control class keeps in the low word.
inline DWORD controlStyle(HWND window) {
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}
inline int controlId(HWND window) {
    return GetWindowWord(window, GWW_ID);
}

// WM_COMMAND to the parent: the control's id, its handle and the notification code.
void notifyParent(HWND control, UINT code);

// Asks the parent (or the given window, as a combo box for its parts) for the control's colours
// (WM_CTLCOLOR with the control type), which it sets on the DC, and returns the background brush; a window
// that answers 0 gets the default procedure's colours.
HBRUSH controlColors(HWND control, HDC dc, UINT type, HWND asked = 0);

// The font given with WM_SETFONT, or the system font when none was given.
HFONT fontOrSystem(HFONT font);
// The height of a line of the DC's font, as drawn.
int fontHeight(HDC dc);

// The control's DC with its font (fontOrSystem) selected, for measuring; given back when it goes.
class FontDC {
public:
    FontDC(HWND window, HFONT font);
    ~FontDC();
    FontDC(const FontDC&) = delete;
    FontDC& operator=(const FontDC&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
    HGDIOBJ old_;
};

// The height of a line of the control's font, as drawn in its window.
int controlFontHeight(HWND window, HFONT font);

// Registers a standard control class, global to every module, redrawn whole when sized, with the extra
// class style (CS_DBLCLKS or 0) and a predefined cursor. Each control file registers its class with it.
void registerControlClass(LPCSTR name, WNDPROC procedure, UINT extraStyle, LPCSTR cursor);
void registerButtonClass();
void registerEditClass();
void registerStaticClass();
void registerListBoxClass();
void registerComboBoxClass();
void registerScrollBarClass();

// The list part of a combo box is a list box whose notifications, colour requests and focus belong to the
// combo box; a drop-down one (in a pop-up window) follows the mouse while it is shown.
void attachListToCombo(HWND list, HWND combo, bool dropDown);
// The drop-down list is done: the user took an item (accept) or pressed outside the list.
void comboListDone(HWND combo, bool accept);

// ---- The look (control_drawing.cpp) ----

void fillSolid(HDC dc, const RECT& r, COLORREF color);
void drawHorizontal(HDC dc, int x0, int x1, int y, COLORREF color);
void drawVertical(HDC dc, int x, int y0, int y1, COLORREF color);
// A one-pixel frame of the colour, right and bottom excluded.
void frameSolid(HDC dc, const RECT& r, COLORREF color);
// A raised face: highlight on the top and left, shadow on the bottom and right, each `depth` pixels.
void drawRaisedEdge(HDC dc, const RECT& r, int depth);
// A push button: black outline with cut corners (thicker for the default button), raised face, or the
// flat pressed face with a shadow along the top and left.
void drawPushButtonFrame(HDC dc, const RECT& r, bool pressed, bool isDefault);
// A small arrow (an up, down, left or right pointing triangle) centred in r, black or grey when disabled,
// with a bar under it when underlined.
enum class ArrowDirection : uint8_t { Up, Down, Left, Right };
void drawArrow(HDC dc, const RECT& r, ArrowDirection direction, bool enabled, bool underlined = false);
// The text of a control with its mnemonic underlined, grey when the control is disabled.
void drawControlText(HDC dc, LPCSTR text, RECT r, UINT format, bool enabled);

// ---- Caret and clipboard of the edit (edit_services.cpp) ----

// The edit's caret: made when the edit takes the focus, placed at a client point, removed on losing it.
void createEditCaret(HWND edit, int height);
void placeEditCaret(HWND edit, int x, int y);
void destroyEditCaret(HWND edit);
// The clipboard's CF_TEXT as the edit copies, cuts and pastes it.
bool putClipboardText(HWND owner, const std::string& text);
std::optional<std::string> clipboardText(HWND owner);

} // namespace platform::controls
