// Turns a pane's scroll-bar messages into calls of named operations, one per kind of action and bar. The
// pane has already moved the bar's position (keeping the previous one) when the scroller is called.
#pragma once

#include "framework/core/EventHandler.h"

class PaneWindow;

class Scroller : public EventHandler {
public:
    // pane: the pane window served, whose scroll states the scroller reads.
    explicit Scroller(PaneWindow* pane) : pane(pane) {}

    virtual int16_t sizeChanged();
    virtual int16_t handleScroll(const Event& event);
    virtual int16_t vLine();
    virtual int16_t vPage();
    virtual int16_t vTop();
    virtual int16_t vBottom();
    virtual int16_t vThumbPosition();
    virtual int16_t vThumbTrack();
    virtual int16_t hLine();
    virtual int16_t hPage();
    virtual int16_t hTop();
    virtual int16_t hBottom();
    virtual int16_t hThumbPosition();
    virtual int16_t hThumbTrack();
    virtual int16_t beforeScroll();

    PaneWindow* pane;
};
