// What the bitmap button tests share: a parent window that stands for a dialog and records the commands of
// its buttons, a dialog made from one of the program's templates, and a fixture that builds buttons over
// template items with the program's bitmaps and reads their glyphs, captions and focus dots off the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Bitmap.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/ResourceName.h"
#include "framework/dialogs/DialogFrame.h"
#include "framework/visual/BitmapButton.h"
#include "framework/visual/ButtonFace.h"
#include "framework/visual/Label3D.h"
#include "platform/api/gdi.h"
#include "tests/framework/visual/VisualFixture.h"

namespace visual_testing {

inline constexpr COLORREF black = RGB(0, 0, 0);
inline constexpr COLORREF grey = RGB(128, 128, 128);
inline constexpr DWORD buttonWindow = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
inline constexpr uint32_t glyphAbove = 0x9542;
inline constexpr uint32_t glyphLeft = 0x9942;

// The stand-in of a dialog: it records the commands its buttons send it. With a help frame it passes the
// buttons' menu selections on to that frame, as the tool bar does.
class ButtonParent : public MenuWindow {
public:
    explicit ButtonParent(LayoutBox* layout = new LayoutBox(0, 0, 400, 300), HWND helpFrame = 0)
        : MenuWindow(layout, WS_OVERLAPPEDWINDOW, "Buttons", 0), helpFrame(helpFrame) {}
    int16_t onCommand(const Event& event) override {
        commands.push_back(event.wParam);
        return 1;
    }
    LRESULT defaultProc(const Event* event) override {
        if (event && event->message == WM_MENUSELECT && helpFrame)
            return SendMessage(helpFrame, event->message, event->wParam, event->lParam);
        return MenuWindow::defaultProc(event);
    }
    std::vector<WPARAM> commands;
    HWND helpFrame;
};

// A dialog from a template of the program that records its commands, not its edit field's notifications.
class CommandDialog : public DialogFrame {
public:
    CommandDialog(Window* owner, uint16_t id) : DialogFrame(owner, ResourceName(id), 0, false) {}
    int16_t onCommand(const Event& event) override {
        if (event.highWord() != 0) return 1;
        commands.push_back(event.wParam);
        if (modal && (event.wParam == IDOK || event.wParam == IDCANCEL)) endDialog();
        return 1;
    }
    std::vector<WPARAM> commands;
};

class FrameworkBitmapButton : public VisualTest {
protected:
    MenuWindow* makeFrame() override {
        parent = new ButtonParent;
        parent->create();
        return parent;
    }
    // As a dialog makes its buttons: first the template's item, then the button with its bitmap over it.
    BitmapButton* makeButton(uint16_t id, uint32_t style, uint16_t bitmap, const char* caption = "OK",
                             int16_t x = 20) {
        new BitmapButton(parent, new LayoutBox(x, 20, 80, 60), buttonWindow | style, caption, id);
        auto* button = new BitmapButton(parent, id, new Bitmap(ResourceName(bitmap)));
        settle();
        return button;
    }
    COLORREF at(const VisualButton* button, int x, int y) const { return clientPixel(button->handle, x, y); }
    std::string screenAt(const VisualButton* button, int x, int y) const {
        POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        ClientToScreen(button->handle, &p);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }
    // Whether the glyph on the screen is the bitmap's image with the index, pixel for pixel, as far as it
    // lies inside the frame and bevel and outside the caption with its focus rectangle, which are drawn over
    // the glyph's empty edge; a pressed glyph stands one pixel down and right.
    ::testing::AssertionResult showsImage(const BitmapButton* button, int image, int shift = 0) const {
        ButtonFace* face = button->buttonFace();
        SIZE glyph = face->glyphSize();
        RECT room = ButtonFace::inside(*face->layout, face->style, face->isPressed());
        RECT caption = captionArea(button);
        HDC memory = CreateCompatibleDC(0);
        HGDIOBJ previous = SelectObject(memory, button->bitmap->handle);
        int wrong = 0;
        for (int y = 0; y < glyph.cy; ++y)
            for (int x = 0; x < glyph.cx; ++x) {
                int sx = face->glyphAt.x + shift + x, sy = face->glyphAt.y + shift + y;
                if (sx < room.left || sx >= room.right || sy < room.top || sy >= room.bottom) continue;
                if (sx >= caption.left && sx < caption.right && sy >= caption.top && sy < caption.bottom)
                    continue;
                wrong += at(button, sx, sy) != GetPixel(memory, image * glyph.cx + x, y);
            }
        SelectObject(memory, previous);
        DeleteDC(memory);
        if (wrong == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " pixels differ from image " << image;
    }
    // The caption's text with its focus rectangle; empty when the button shows no caption.
    RECT captionArea(const VisualButton* button) const {
        Label3D* caption = button->label;
        if (!caption || !caption->text.length() || (caption->style & 0x4000)) return RECT{0, 0, 0, 0};
        SIZE size = caption->measure();
        return RECT{static_cast<int16_t>(caption->caption.x - 1),
                    static_cast<int16_t>(caption->caption.y - 1),
                    static_cast<int16_t>(caption->caption.x + size.cx + 4),
                    static_cast<int16_t>(caption->caption.y + size.cy + 2)};
    }
    // The pixels of the caption's text area in the colour.
    int captionPixels(const VisualButton* button, COLORREF colour) const {
        Label3D* caption = button->label;
        SIZE size = caption->measure();
        int count = 0;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                count += at(button, caption->caption.x + x, caption->caption.y + y) == colour;
        return count;
    }
    // Whether the black frame inside the ring margin and the raised bevel are whole.
    ::testing::AssertionResult frameIsWhole(const VisualButton* button) const {
        RECT client;
        GetClientRect(button->handle, &client);
        int w = client.right, h = client.bottom, wrong = 0;
        for (int x = 1; x < w - 1; ++x)
            wrong += (at(button, x, 1) != black) + (at(button, x, h - 2) != black);
        for (int x = 3; x < w - 3; ++x)
            wrong += (at(button, x, 2) != RGB(255, 255, 255)) + (at(button, x, h - 3) != grey);
        if (wrong == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " pixels of the frame or bevel are covered";
    }
    // The grey dots of the focus rectangle on its top and bottom rows.
    int focusDots(const VisualButton* button) const {
        Label3D* caption = button->label;
        SIZE size = caption->measure();
        int count = 0;
        for (int x = caption->caption.x - 1; x <= caption->caption.x + size.cx + 3; ++x)
            count += (at(button, x, caption->caption.y - 1) == grey) +
                     (at(button, x, caption->caption.y + size.cy + 1) == grey);
        return count;
    }

    // Whether the caption's focus rectangle shows whole on all four edges: grey dots at even coordinates
    // with gaps between them (a grey line there is the bevel's shadow, not the rectangle).
    ::testing::AssertionResult focusRectangleIsWhole(const VisualButton* button) const {
        Label3D* caption = button->label;
        SIZE size = caption->measure();
        int left = caption->caption.x - 1, right = caption->caption.x + size.cx + 3;
        int top = caption->caption.y - 1, bottom = caption->caption.y + size.cy + 1;
        int wrong[4] = {}; // top, bottom, left, right
        auto dotted = [&](int x, int y, bool even) { return (at(button, x, y) == grey) != even; };
        for (int x = left + 1; x < right; ++x)
            wrong[0] += dotted(x, top, x % 2 == 0), wrong[1] += dotted(x, bottom, x % 2 == 0);
        for (int y = top + 1; y < bottom; ++y)
            wrong[2] += dotted(left, y, y % 2 == 0), wrong[3] += dotted(right, y, y % 2 == 0);
        if (wrong[0] + wrong[1] + wrong[2] + wrong[3] == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "pixels out of the dotted pattern: " << wrong[0] << " on the top edge, " << wrong[1]
               << " on the bottom, " << wrong[2] << " on the left, " << wrong[3] << " on the right";
    }

    ButtonParent* parent = nullptr;
};

} // namespace visual_testing
