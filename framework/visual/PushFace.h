// A face that can be pressed with the mouse or the space bar: it tracks the mouse while pressed, shows the
// help text of its command while the mouse rests on it, and sends WM_COMMAND to its target window when
// clicked. How each state looks is its subclass's drawing.
#pragma once

#include <cstdint>

#include "framework/visual/Shape.h"

class TimerEntry;

class PushFace : public Shape {
public:
    static constexpr uint16_t latched = 0;
    static constexpr uint16_t normal = 1;
    static constexpr uint16_t pressedFromLatched = 2;
    static constexpr uint16_t pressedFromNormal = 3;
    static constexpr uint16_t hiddenState = 4;
    static constexpr uint32_t toggleStyle = 0x0200;
    static constexpr uint32_t hoverMilliseconds = 500;

    // Registers for mouse input.
    PushFace(VisualGroup* owner, LayoutItem* layout, uint16_t id, uint32_t style);
    ~PushFace() override;

    int16_t onButtonDown(POINT point) override;
    int16_t onButtonUp(POINT point) override;
    int16_t onMouseMove(POINT point) override;
    void drawShape(const RECT* update) override;

    virtual void drawNormal() = 0;
    virtual void drawLatched() = 0;
    virtual void drawPressed() = 0;
    // A toggle pressed from normal latches; every other face draws normal.
    void drawReleased();
    bool isPressed() const { return state == pressedFromLatched || state == pressedFromNormal; }
    bool isToggle() const { return toggle != 0; }

    uint16_t id;
    uint32_t style;
    uint16_t state = normal;
    uint16_t tracking = 0;
    uint16_t buttonHeld = 0;
    uint16_t hovering = 0;
    TimerEntry* hoverTimer = nullptr;
    uint16_t savedState = normal;
    uint16_t toggle = 0;

private:
    static void hoverTick(void* owner);
    void endHelp();
    void clearActive();
    void stopHoverTimer();
};
