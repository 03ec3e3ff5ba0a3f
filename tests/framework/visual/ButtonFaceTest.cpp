/*
 * Paints button faces in a real window and checks them by reading pixels, state fields and
 * received commands. The fixture puts a host into the test frame and draws bitmaps of plain colour
 * blocks, so a single pixel tells which image was shown. Tests either call the draw methods
 * directly or play mouse scripts in screen coordinates, and let settle() run before they look at
 * pixels. The expected coordinates follow from the face sizes chosen here, so changing a size
 * means working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/LayoutItem.h"
#include "framework/visual/ButtonCaption.h"
#include "framework/visual/ButtonFace.h"
#include "framework/visual/VisualGroup.h"
#include "framework/visual/VisualHost.h"
#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "tests/framework/visual/VisualFixture.h"

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF black = RGB(0, 0, 0);
// One colour per image of the six-image bitmap, so that the glyph shown names its image.
constexpr COLORREF imageColours[6] = {RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),
                                      RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255)};
constexpr int imageSize = 4;

// A host that counts the commands its faces send it.
class CommandHost : public VisualHost {
public:
    explicit CommandHost(Window* parent)
        : VisualHost(parent, new LayoutBox(0, 0, 100, 60), WS_CHILD | WS_VISIBLE) {}
    int16_t onCommand(const Event& event) override {
        commands.push_back(event.wParam);
        return 1;
    }
    std::vector<WPARAM> commands;
};

// A 40 x 30 face without caption at the corner of a host; its glyph, centred, starts at (18, 13).
class FrameworkButtonFace : public visual_testing::VisualTest {
protected:
    // The base set-up runs first because the host is created inside its frame. The bitmaps are
    // made from the screen DC, since a new memory DC holds a monochrome bitmap and would give
    // monochrome ones.
    void SetUp() override {
        VisualTest::SetUp();
        faceHost = new CommandHost(frame);
        HDC screen = GetDC(faceHost->handle);
        images = CreateCompatibleBitmap(screen, imageSize * 6, imageSize);
        strip = CreateCompatibleBitmap(screen, imageSize * 2, imageSize);
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ previous = SelectObject(memory, images);
        for (int i = 0; i < 6; ++i)
            fill(memory, i * imageSize, imageColours[i]);
        // Selecting the strip releases images from the DC, and restoring the previous bitmap below
        // releases the strip. A bitmap can be selected into only one DC at a time, so both must be
        // free before a face uses them.
        SelectObject(memory, strip);
        fill(memory, 0, imageColours[0]);
        fill(memory, imageSize, imageColours[2]);
        SelectObject(memory, previous);
        DeleteDC(memory);
        ReleaseDC(faceHost->handle, screen);
        settle();
    }
    // The fixture owns both bitmaps: a case loop deletes several faces that share images, and the
    // bitmap has to outlive each of them.
    void TearDown() override {
        DeleteObject(images);
        DeleteObject(strip);
        VisualTest::TearDown();
    }
    static void fill(HDC dc, int x, COLORREF colour) {
        HBRUSH brush = CreateSolidBrush(colour);
        RECT r{static_cast<int16_t>(x), 0, static_cast<int16_t>(x + imageSize), imageSize};
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    ButtonFace* makeFace(uint32_t style, HBITMAP bitmap, uint16_t imageCount) {
        return new ButtonFace(faceHost->root, new LayoutItem(0, 0, 40, 30), 7, style, bitmap, imageCount);
    }
    COLORREF at(int x, int y) const { return clientPixel(faceHost->handle, x, y); }

    std::string screenAt(int x, int y) const {
        POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        ClientToScreen(faceHost->handle, &p);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }

    CommandHost* faceHost = nullptr;
    HBITMAP images = 0;
    HBITMAP strip = 0;
};

// The face covers x 0 to 39 and y 0 to 29 with a black outline. The light edge owns the corners
// (38, 1) and (1, 28), so the outer shadow starts at (38, 2) and (2, 28). The inner shadow on x 37
// starts one pixel lower: (37, 3) is grey while (37, 2) still has the face colour.
TEST_F(FrameworkButtonFace, RaisedFrameHasLightEdgeAndTwoPixelShadow) {
    ButtonFace* face = makeFace(0, 0, 6);
    face->drawNormal();
    settle();
    COLORREF faceColour = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(at(0, 0), black);
    EXPECT_EQ(at(39, 29), black);
    EXPECT_EQ(at(1, 1), white);
    EXPECT_EQ(at(38, 1), white);
    EXPECT_EQ(at(1, 28), white);
    EXPECT_EQ(at(1, 29), black);
    EXPECT_EQ(at(2, 28), grey);
    EXPECT_EQ(at(38, 28), grey);
    EXPECT_EQ(at(38, 2), grey);
    EXPECT_EQ(at(2, 27), grey);
    EXPECT_EQ(at(37, 3), grey);
    EXPECT_EQ(at(37, 2), faceColour);
    EXPECT_EQ(at(3, 3), faceColour);
}

// The grey line takes the pixels of the raised light edge, corners included, and the raised shadow
// at (38, 28) and (2, 28) gives way to the face colour.
TEST_F(FrameworkButtonFace, PressedFrameHasOnlyShadowAboveAndLeft) {
    ButtonFace* face = makeFace(0, 0, 6);
    face->drawPressed();
    settle();
    COLORREF faceColour = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(face->state, PushFace::pressedFromNormal);
    EXPECT_EQ(at(1, 1), grey);
    EXPECT_EQ(at(38, 1), grey);
    EXPECT_EQ(at(1, 28), grey);
    EXPECT_EQ(at(38, 28), faceColour);
    EXPECT_EQ(at(2, 28), faceColour);
    EXPECT_EQ(at(39, 15), black);
}

TEST_F(FrameworkButtonFace, LatchedFrameExchangesTheColours) {
    ButtonFace* face = makeFace(PushFace::toggleStyle, 0, 6);
    face->drawLatched();
    settle();
    EXPECT_EQ(face->state, PushFace::latched);
    EXPECT_EQ(at(1, 1), grey);
    EXPECT_EQ(at(1, 28), grey);
    EXPECT_EQ(at(2, 28), white);
    EXPECT_EQ(at(38, 2), white);
    EXPECT_EQ(at(37, 27), GetSysColor(COLOR_BTNFACE));
}

// The ring margin moves the frame in by one pixel and holds the default ring; the no-frame bits leave only
// the face colour.
TEST_F(FrameworkButtonFace, MarginRingAndNoFrameStyles) {
    COLORREF faceColour = GetSysColor(COLOR_BTNFACE);
    struct {
        uint32_t style;
        uint16_t ring;
        COLORREF outer, frame, bevel;
    } const cases[] = {
        {0x1000, 1, black, black, white},
        {0x1000, 0, faceColour, black, white},
        {0x2000, 0, faceColour, faceColour, faceColour},
        {0x4000, 0, faceColour, faceColour, faceColour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style << " ring " << c.ring);
        ButtonFace* face = makeFace(c.style, 0, 6);
        // The ring is set before drawNormal because that call paints it. With style 0x1000 it
        // changes just the outer pixel; the frame one pixel further in is black either way.
        face->defaultRing = c.ring;
        face->drawNormal();
        settle();
        EXPECT_EQ(at(0, 0), c.outer);
        EXPECT_EQ(at(20, 29), c.outer);
        EXPECT_EQ(at(1, 1), c.frame);
        EXPECT_EQ(at(38, 28), c.frame);
        EXPECT_EQ(at(2, 2), c.bevel);
        EXPECT_EQ(at(2, 27), c.bevel);
        delete face;
    }
}

// One row of the table: the steps to take, then the expected state number and image index. The
// states are 0 latched, 1 normal, 2 pressed from latched and 3 pressed from normal.
struct GlyphCase {
    uint32_t style;
    bool latchFirst;
    bool press;
    bool disabled;
    uint16_t state;
    int image;
};

TEST_F(FrameworkButtonFace, StateAndImageBitsChooseTheImage) {
    // Bit 0x0010 alone gives the pressed images 2 and 3. With 0x0020 added, a press keeps the
    // image shown before it, so 0x0030 stays at 0 and 0x0230 at 4. The row with 0x0020 alone lacks
    // 0x0200, so drawLatched leaves it in state 1 with image 0.
    const GlyphCase cases[] = {
        {0x0000, false, false, false, 1, 0}, {0x0010, false, true, false, 3, 2},
        {0x0030, false, true, false, 3, 0},  {0x0220, true, false, false, 0, 4},
        {0x0210, true, true, false, 2, 3},   {0x0230, true, true, false, 2, 4},
        {0x0020, true, false, false, 1, 0},  {0x0220, true, false, true, 0, 5},
        {0x0000, false, false, true, 1, 1},  {0x0000 | WS_DISABLED, false, false, false, 1, 1},
    };
    for (const GlyphCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "style " << std::hex << c.style << " latch " << c.latchFirst << " press " << c.press);
        ButtonFace* face = makeFace(c.style, images, 6);
        // Written even when false: the last row clears the flag after construction and still
        // expects image 1, so there WS_DISABLED in the style has to choose the disabled image by
        // itself.
        face->disabled = c.disabled;
        face->drawNormal();
        if (c.latchFirst) face->drawLatched();
        if (c.press) face->drawPressed();
        settle();
        EXPECT_EQ(face->state, c.state);
        // A press moves the glyph one pixel right and down. It then covers (19, 14) to (22, 17),
        // and the probe at (23, 18) must already miss it.
        int shift = c.press ? 1 : 0;
        EXPECT_EQ(at(18 + shift, 13 + shift), imageColours[c.image]);
        EXPECT_EQ(at(21 + shift, 16 + shift), imageColours[c.image]);
        EXPECT_NE(at(22 + shift, 17 + shift), imageColours[c.image]);
        delete face;
    }
}

// The two pressed states remember where the press began, and drawReleased uses that to end in the
// opposite one. The draw methods are called directly, so no mouse handling is involved.
TEST_F(FrameworkButtonFace, ReleasedToggleLatchesFromNormalAndUnlatchesFromLatched) {
    ButtonFace* face = makeFace(PushFace::toggleStyle, images, 6);
    face->drawNormal();
    face->drawPressed();
    face->drawReleased();
    EXPECT_EQ(face->state, PushFace::latched);
    face->drawPressed();
    EXPECT_EQ(face->state, PushFace::pressedFromLatched);
    face->drawReleased();
    EXPECT_EQ(face->state, PushFace::normal);
}

TEST_F(FrameworkButtonFace, DisabledGlyphRectangleIsDithered) {
    ButtonFace* face = makeFace(0, strip, 1);
    // The strip is red in x 0 to 3 and blue in x 4 to 7. This rectangle picks the blue cell, so
    // red would mean that the offset was ignored.
    face->setGlyphRect(imageSize, 0, imageSize, imageSize);
    face->drawNormal();
    settle();
    EXPECT_EQ(at(18, 13), imageColours[2]);
    EXPECT_EQ(at(19, 13), imageColours[2]);
    face->disabled = 1;
    face->drawNormal();
    settle();
    HBITMAP copy = face->disabledCopy;
    ASSERT_NE(copy, HBITMAP(0));
    // The dither is a checkerboard counted from the glyph's own corner: (18, 13) has the sum 0 and
    // turns light grey, (19, 13) has the sum 1 and stays blue.
    for (int y = 0; y < imageSize; ++y)
        for (int x = 0; x < imageSize; ++x)
            EXPECT_EQ(at(18 + x, 13 + y), (x + y) % 2 == 0 ? RGB(192, 192, 192) : imageColours[2]);
    face->drawPressed();
    EXPECT_EQ(face->disabledCopy, copy);
}

// The point (70, 50) is outside the 40 x 30 face but inside the 100 x 60 host. Leaving with the
// button held does not end the press, so coming back shows the pressed frame again.
TEST_F(FrameworkButtonFace, DragOutShowsNormalAndBackShowsPressedWithoutCommandOutside) {
    ButtonFace* face = makeFace(0, images, 6);
    face->drawNormal();
    host.play("press " + screenAt(20, 15) + "\nmove " + screenAt(70, 50) + "\n");
    settle();
    EXPECT_EQ(face->state, PushFace::normal);
    EXPECT_EQ(at(1, 1), white);
    host.play("move " + screenAt(10, 10) + "\n");
    settle();
    EXPECT_EQ(face->state, PushFace::pressedFromNormal);
    EXPECT_EQ(at(1, 1), grey);
    host.play("move " + screenAt(70, 50) + "\nrelease " + screenAt(70, 50) + "\n");
    settle();
    EXPECT_EQ(face->state, PushFace::normal);
    EXPECT_TRUE(faceHost->commands.empty());
}

TEST_F(FrameworkButtonFace, PressAndReleaseSendsOneCommand) {
    ButtonFace* face = makeFace(0, images, 6);
    face->drawNormal();
    host.play("press " + screenAt(20, 15) + "\nrelease " + screenAt(20, 15) + "\n");
    settle();
    EXPECT_EQ(face->state, PushFace::normal);
    EXPECT_EQ(faceHost->commands, std::vector<WPARAM>{7});
    EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(FrameworkButtonFace, HoverHelpEndsWithinHalfASecondAfterTheMouseLeaves) {
    ButtonFace* face = makeFace(0, images, 6);
    face->drawNormal();
    host.play("move " + screenAt(20, 15) + "\n");
    settle();
    EXPECT_EQ(face->hovering, 1);
    EXPECT_NE(face->hoverTimer, nullptr);
    EXPECT_EQ(faceHost->root->activeChild, face);
    advance(600);
    EXPECT_EQ(face->hovering, 1);
    // This point lies outside the host as well as the face, so the host gets no mouse move for it.
    // The hover has to end through the passing of time, and 600 ms leaves some room beyond the
    // half second.
    host.play("move " + screenAt(300, 200) + "\n");
    advance(600);
    EXPECT_EQ(face->hovering, 0);
    EXPECT_EQ(face->hoverTimer, nullptr);
}

// The dialog buttons' styles: glyph above the caption (0x9542) and left of it (0x9942), on an 80 x 60
// button with the ring margin.
TEST_F(FrameworkButtonFace, CaptionStandsBelowOrRightOfTheGlyphAndShiftsWhenPressed) {
    for (uint32_t style : {0x9542u, 0x9942u}) {
        SCOPED_TRACE(style);
        auto* face = new ButtonFace(faceHost->root, new LayoutItem(0, 0, 80, 60), 1, style, images, 6);
        auto* caption = new ButtonCaption(faceHost->root, new LayoutItem(0, 0, 80, 60), style, "OK");
        face->caption = caption;
        face->drawNormal();
        settle();
        SIZE text = caption->measure();
        // The 4-pixel glyph is placed in the button less the ring margin (78 x 58), the caption in the button
        // less its inset of 3 (74 x 54).
        if (style == 0x9542u) {
            // Glyph, a gap of 1 and text are centred as one block in the direction they are
            // stacked. A text 13 high makes a block of 18, so the glyph's y is 29 - 9 = 20 and the
            // caption's is 27 - 9 + 5 = 23. In the other direction each is centred alone.
            EXPECT_EQ(face->glyphAt.x, 39 - 2);
            EXPECT_EQ(face->glyphAt.y, 29 + (-5 - text.cy) / 2);
            EXPECT_EQ(caption->caption.x, 37 - text.cx / 2);
            EXPECT_EQ(caption->caption.y, 27 + (-5 - text.cy) / 2 + 5);
        } else {
            EXPECT_EQ(face->glyphAt.x, 39 + (-5 - text.cx) / 2);
            EXPECT_EQ(face->glyphAt.y, 29 - 2);
            EXPECT_EQ(caption->caption.x, 37 + (-5 - text.cx) / 2 + 5);
            EXPECT_EQ(caption->caption.y, 27 - text.cy / 2);
        }
        EXPECT_EQ(at(face->glyphAt.x, face->glyphAt.y), imageColours[0]);
        POINT released = caption->caption;
        face->drawPressed();
        EXPECT_EQ(caption->caption.x, released.x + 1);
        EXPECT_EQ(caption->caption.y, released.y + 1);
        EXPECT_EQ(caption->faceState, PushFace::pressedFromNormal);
        delete caption;
        delete face;
    }
}

} // namespace
