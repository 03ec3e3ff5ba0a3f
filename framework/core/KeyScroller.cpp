/*
 * Turns a pane's key presses into moves of its scroll bars. onKey picks the bar and the direction,
 * and pageMove or endMove stores the new position before it calls the Scroller operation handed in
 * as a member pointer, so that operation already finds the bar moved. The same two functions thus
 * serve both bars.
 */
#include "framework/core/KeyScroller.h"

#include "framework/core/PaneWindow.h"
#include "framework/core/ScrollState.h"
#include "platform/api/user.h"

namespace {

bool ctrlDown() {
    // The high bit tells that the key is down; the low bit is only its toggle state.
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

bool hasRange(const ScrollState* bar) {
    return bar && bar->maximum > bar->minimum;
}

} // namespace

KeyScroller::KeyScroller(PaneWindow* pane) : Scroller(pane) {
    if (pane) pane->bindMessage(this, &KeyScroller::onKey, WM_KEYDOWN);
}

KeyScroller::~KeyScroller() {
    if (pane) pane->unbindMessage(WM_KEYDOWN);
}

int16_t KeyScroller::onKey(const Event& event) {
    bool ctrl = ctrlDown();
    bool forwards = event.wParam == VK_NEXT || event.wParam == VK_END;
    ScrollState* vertical = pane->verticalScroll;
    ScrollState* horizontal = pane->horizontalScroll;
    switch (event.wParam) {
    case VK_PRIOR:
    case VK_NEXT:
        if (!ctrl && hasRange(vertical)) {
            beforeScroll();
            return pageMove(*vertical, forwards, &Scroller::vPage, &Scroller::vTop, &Scroller::vBottom);
        }
        if (ctrl && hasRange(horizontal)) {
            beforeScroll();
            return pageMove(*horizontal, forwards, &Scroller::hPage, &Scroller::hTop, &Scroller::hBottom);
        }
        return 0;
    case VK_HOME:
    case VK_END:
        if (!ctrl || !hasRange(vertical)) return 0;
        beforeScroll();
        return endMove(*vertical, forwards, &Scroller::vTop, &Scroller::vBottom);
    default:
        return 0;
    }
}

int16_t KeyScroller::pageMove(ScrollState& bar, bool forwards, int16_t (Scroller::*page)(),
                              int16_t (Scroller::*top)(), int16_t (Scroller::*bottom)()) {
    // Added in 32 bits, so that a position near the 16-bit limit cannot wrap before the test. With
    // position 90, page 20 and maximum 100, wanted is 110, so endMove stores 100 and calls bottom
    // instead of page.
    int32_t wanted = int32_t{bar.position} + (forwards ? bar.page : -bar.page);
    if (forwards ? wanted >= bar.maximum : wanted <= bar.minimum) return endMove(bar, forwards, top, bottom);
    bar.setPosition(wanted);
    return (this->*page)();
}

int16_t KeyScroller::endMove(ScrollState& bar, bool forwards, int16_t (Scroller::*top)(),
                             int16_t (Scroller::*bottom)()) {
    int16_t end = forwards ? bar.maximum : bar.minimum;
    if (bar.position == end) return 0;
    bar.setPosition(end);
    return (this->*(forwards ? bottom : top))();
}
