/*
 * Gives a pane its window class, its window procedure and its default behaviour for scrolling and
 * painting. paneWindowProc finds the pane behind a handle and passes it the message; a non-zero
 * result is the answer, while zero mostly goes on to defaultProc. For a scroll message the bar's
 * ScrollState moves first, and onScroll then works from the stored position, through a Scroller if
 * there is one and otherwise by shifting the window's pixels. The dc's window origin records how
 * far the contents have been shifted.
 */
#include "framework/core/PaneWindow.h"

#include "framework/core/Application.h"
#include "framework/core/Caret.h"
#include "framework/core/ScrollState.h"
#include "framework/core/Scroller.h"
#include "framework/core/WinMap.h"
#include "framework/core/WindowDC.h"
#include "framework/core/WindowProcedures.h"
#include "platform/api/look.h"

PaneWindow::PaneWindow(Window* parent, LayoutBox* layout, DWORD paneStyle)
    : ChildWindow(parent, layout, paneStyle) {
    className = "PaneWindowCL";
    dc = new WindowDC(this);
    if (dc) dcStack.pushFront(dc);
    // While this constructor runs, virtual calls reach PaneWindow's own versions, so overrides in
    // a derived pane take no part in what create sets off.
    create();
}

PaneWindow::~PaneWindow() {
    delete dc;
    dc = nullptr;
    while (dcStack.popFront()) {
    }
}

WNDCLASS* PaneWindow::windowClass() {
    static bool registered = false;
    if (registered) return nullptr;
    WNDCLASS* wc = Window::windowClass();
    if (!wc) return nullptr;
    // Set only once the base has supplied a record, so a call that failed can be repeated; after a
    // success every later call yields none.
    registered = true;
    wc->hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc->lpszClassName = "PaneWindowCL";
    wc->lpfnWndProc = paneWindowProc;
    return wc;
}

void PaneWindow::show(int command) {
    if (flags & shownOnce) {
        showWindow(command);
        return;
    }
    dcChanged();
    ChildWindow::show(command);
}

int16_t PaneWindow::onFocus(const Event& event) {
    if (!caret) return 0;
    if (event.message == WM_SETFOCUS)
        caret->show();
    else if (event.message == WM_KILLFOCUS)
        caret->hide();
    return 0;
}

int16_t PaneWindow::onScroll(const Event& event) {
    if (HWND control = event.highWord(); IsWindow(control)) {
        Window* object = windowObject(control);
        return object && object->scroller ? object->scroller->handleScroll(event) : 0;
    }
    if (scroller) return scroller->handleScroll(event);
    // Without a scroller the contents stay put during a drag and move once, when the scrolling
    // ends.
    if (event.wParam != SB_ENDSCROLL) return 0;
    POINT wanted{static_cast<int16_t>(horizontalScroll ? horizontalScroll->position : 0),
                 static_cast<int16_t>(verticalScroll ? verticalScroll->position : 0)};
    if (dc && (wanted.x != dc->windowOrigin.x || wanted.y != dc->windowOrigin.y)) {
        RECT client;
        GetClientRect(handle, &client);
        // With the origin at 40 and 100 wanted, the contents shift by -60, that is upwards. The
        // origin must change before UpdateWindow, which paints the uncovered strip at once.
        ScrollWindow(handle, dc->windowOrigin.x - wanted.x, dc->windowOrigin.y - wanted.y, &client, &client);
        dc->setWindowOrigin(wanted.x, wanted.y);
        UpdateWindow(handle);
    }
    return 1;
}

int16_t PaneWindow::onPaint(const Event&) {
    return 0;
}
void PaneWindow::dcChanged() {}
int16_t PaneWindow::visualHook(void*, void*) {
    return 0;
}
int16_t PaneWindow::printBand(DisplayContext*, RECT*) {
    return 0;
}
int16_t PaneWindow::nextPage() {
    return 0;
}
void PaneWindow::scrollContents(int16_t dx, int16_t dy, const RECT* rect) {
    ScrollWindow(handle, dx, dy, rect, rect);
}
void PaneWindow::reservedPaneHook(void*) {}

int16_t PaneWindow::paint(const Event& event) {
    // The cast is valid only for a dc of windowKind; with another kind, or none, onPaint runs
    // without begin and end.
    auto* windowDC = dc && dc->kind == DisplayContext::windowKind ? static_cast<WindowDC*>(dc) : nullptr;
    if (!windowDC) return onPaint(event);
    windowDC->painting = 1;
    windowDC->begin();
    int16_t result = onPaint(event);
    windowDC->end();
    windowDC->painting = 0;
    return result;
}

namespace {

// Moves the state of the bar the message is for; false when it comes from a scroll-bar control that has no
// object, which then goes to default processing.
bool updateScrollState(PaneWindow& pane, const Event& event) {
    ScrollState* state = event.message == WM_VSCROLL ? pane.verticalScroll : pane.horizontalScroll;
    if (HWND control = event.highWord(); IsWindow(control)) {
        Window* object = windowObject(control);
        if (!object) return false;
        state = object->verticalScroll; // a scroll-bar control keeps its state there
    }
    // A bar without state still counts as handled here, so onScroll gets the message.
    if (!state) return true;
    state->follow(event.wParam, static_cast<int16_t>(event.lowWord()), &ScrollState::setThumb);
    return true;
}

} // namespace

LRESULT paneWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    // Also none for a handle without an object, whose messages then get the system's default
    // handling.
    auto* pane = dynamic_cast<PaneWindow*>(windowObject(handle));
    if (!pane) return DefWindowProc(handle, message, wParam, lParam);
    const Event event{lParam, wParam, message, handle};
    int16_t result = 0;
    switch (message) {
    case WM_SIZE:
        result = pane->onSize(event);
        pane->arrangeChildren(event);
        if (pane->scroller) pane->scroller->sizeChanged();
        break;
    case WM_PAINT:
        result = pane->paint(event);
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        result = pane->onChar(event);
        break;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        result = static_cast<int16_t>(pane->dispatchCommand(event));
        if (!result) result = pane->onCommand(event);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (!updateScrollState(*pane, event)) return pane->defaultProc(&event);
        result = pane->onScroll(event);
        break;
    default: {
        // A step with returnNow set ends the message with its value, even zero, and so bypasses
        // defaultProc.
        ProcedureStep step = sharedProcedureStep(*pane, event);
        if (step.returnNow) return step.value;
        result = step.result;
    }
    }
    if (result != 0) return result; // sign-extended
    return pane->defaultProc(&event);
}
