/*
 * Follows a mouse press from button-down to button-up and runs the hover help beside it. The field
 * state holds both the look and whether the press began latched, and the subclass's draw methods
 * must set it, because isPressed and drawReleased read it. A release over the pressed face commits
 * the change and sends WM_COMMAND; any other release goes back to savedState. The faces share
 * hoverWindow, which tells a timer tick whether its face still owns the help on show.
 */
#include "framework/visual/PushFace.h"

#include "framework/core/Window.h"
#include "framework/visual/TimerEntry.h"
#include "framework/visual/TimerRegistry.h"
#include "framework/visual/VisualGroup.h"
#include "platform/api/user.h"

namespace {
// The window whose face showed hover help last; a later face takes it over.
HWND hoverWindow = 0;

bool leftButtonDown() {
    return (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
}

HWND targetHandle(const VisualObject* face) {
    return face->owner && face->owner->target ? face->owner->target->handle : 0;
}
} // namespace

PushFace::PushFace(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style)
    : Shape(owner, layout, drawNormally), id(id), style(style), toggle((style & toggleStyle) ? 1 : 0) {
    takeMouseInput();
}

PushFace::~PushFace() {
    stopHoverTimer();
}

void PushFace::drawShape(const RECT*) {
    switch (state) {
    case latched:
        drawLatched();
        break;
    case pressedFromLatched:
    case pressedFromNormal:
        drawPressed();
        break;
    case hiddenState:
        break;
    default:
        drawNormal();
        break;
    }
}

void PushFace::drawReleased() {
    if (toggle && state == pressedFromNormal)
        drawLatched();
    else
        drawNormal();
}

int16_t PushFace::onButtonDown(POINT) {
    tracking = 1;
    buttonHeld = 1;
    savedState = state;
    // With the capture, moves and the release outside the window still arrive here, so the press
    // can be undone.
    if (HWND target = targetHandle(this)) SetCapture(target);
    drawPressed();
    return 1;
}

int16_t PushFace::onMouseMove(POINT point) {
    bool down = leftButtonDown();
    if (containsPoint(point) && acceptsPoint(point)) {
        if (down && tracking && buttonHeld && !isPressed()) drawPressed();
        // Help starts only with no button down. hovering then stays 1 until hoverTick finds the
        // cursor elsewhere, so moves after a click do not show it again.
        if (!hovering && !buttonHeld && !down) {
            if (!hoverTimer) {
                // Without memory for the timer the help still shows; the next button-up ends it.
                hoverTimer = new TimerEntry;
                if (hoverTimer) registerTimer(hoverTimer, this, hoverTick, hoverMilliseconds);
            }
            HWND target = targetHandle(this);
            hoverWindow = target;
            if (owner) {
                owner->activeChild = this;
                if (owner->owner) owner->owner->activeChild = owner;
            }
            hovering = 1;
            if (target) SendMessage(GetParent(target), WM_MENUSELECT, id, 0);
        }
    } else if (isPressed()) {
        // Dragged off the face, it looks as it did before the press; tracking and buttonHeld stay
        // set, so coming back presses it again.
        if (savedState != latched)
            drawNormal();
        else
            drawLatched();
    }
    return 0;
}

int16_t PushFace::onButtonUp(POINT point) {
    HWND target = targetHandle(this);
    // The release may come at a new place without a move before it: only a release over the face clicks.
    if (isPressed() && containsPoint(point)) {
        // Comes before WM_COMMAND, so that the handler finds the new state: a toggle in
        // pressedFromNormal (3) is already latched (0).
        drawReleased();
        tracking = 0;
        clearActive();
        ReleaseCapture();
        endHelp();
        if (target) SendMessage(target, WM_COMMAND, id, MAKELONG(target, 0));
    } else {
        if (savedState != state) {
            state = savedState;
            draw(nullptr);
        }
        ReleaseCapture();
        tracking = 0;
        clearActive();
        endHelp();
    }
    buttonHeld = 0;
    return 1;
}

void PushFace::endHelp() {
    HWND target = targetHandle(this);
    // Low word 0xFFFF with high word 0 is the menu-closed form, on which StatusBar::onMenuSelect
    // puts its saved text back.
    if (target) SendMessage(GetParent(target), WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
}

void PushFace::clearActive() {
    if (!owner) return;
    owner->activeChild = nullptr;
    if (owner->owner) owner->owner->activeChild = nullptr;
}

void PushFace::stopHoverTimer() {
    if (!hoverTimer) return;
    unregisterTimer(hoverTimer);
    delete hoverTimer;
    hoverTimer = nullptr;
}

void PushFace::hoverTick(void* owner) {
    auto* face = static_cast<PushFace*>(owner);
    HWND target = targetHandle(face);
    POINT cursor;
    GetCursorPos(&cursor);
    HWND under = WindowFromPoint(cursor);
    // When another window has taken hoverWindow, this face stops its timer without endHelp, which
    // would wipe the newer help.
    if (hoverWindow == target) {
        if (under == target) return;
        face->endHelp();
    }
    face->hovering = 0;
    face->stopHoverTimer();
}
