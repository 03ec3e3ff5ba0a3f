// The default procedures of MDI frames and MDI children: what the MDI client needs of the messages their
// own procedures pass on. DefFrameProc sizes the client with the frame, activates the child chosen from
// the window menu, hands a maximised child's system commands to it, passes the focus on to the active
// child and keeps a maximised child's caption in the frame's title. DefMDIChildProc activates a child that
// is clicked, shown, moved or focused, hands the activation on when it is minimised, closes it through the
// client, keeps a maximised child filling the client, and keeps the window menu, the scroll bars and the
// frame up to date as the child changes.
#include "platform/user/mdi_client_class.h"
#include "platform/user/mdi_private.h"
#include "platform/user/menu_bar.h"
#include "platform/user/rect.h"

namespace platform::user::mdi {

namespace {

// Alt+Minus opens the active child's system menu from the frame's menu loop.
LRESULT frameMenuChar(ClientState& state, HWND frame, WPARAM key, LPARAM lParam) {
    if (key != '-' || !IsWindow(state.active)) return DefWindowProc(frame, WM_MENUCHAR, key, lParam);
    if (state.decoratedBar && state.decoratedSystemMenu &&
        GetSubMenu(state.decoratedBar, 0) == state.decoratedSystemMenu)
        return MAKELONG(0, 2);
    PostMessage(state.active, WM_SYSCOMMAND, SC_KEYMENU, '-');
    return MAKELONG(0, 1);
}

LRESULT frameCommand(ClientState& state, HWND frame, WPARAM id, LPARAM lParam) {
    if (state.moreWindowsId && id == state.moreWindowsId) {
        selectFromMoreWindows(state);
        return 0;
    }
    if (HWND child = childWithId(state, id); child && isShownChild(child)) {
        if (IsIconic(child)) ShowWindow(child, SW_RESTORE);
        SendMessage(state.client, WM_MDIACTIVATE, child, 0);
        return 0;
    }
    if ((id & 0xF000) == 0xF000 && IsWindow(state.decoratedChild))
        return SendMessage(state.decoratedChild, WM_SYSCOMMAND, id, lParam);
    return DefWindowProc(frame, WM_COMMAND, id, lParam);
}

LRESULT childSystemCommand(ClientState& state, HWND child, WPARAM command, LPARAM lParam) {
    switch (command & 0xFFF0) {
    case SC_NEXTWINDOW:
        SendMessage(state.client, WM_MDINEXT, child, 0);
        return 0;
    case SC_PREVWINDOW:
        SendMessage(state.client, WM_MDINEXT, child, 1);
        return 0;
    case SC_MAXIMIZE:
        SendMessage(state.client, WM_MDIMAXIMIZE, child, 0);
        return 0;
    default:
        return DefWindowProc(child, WM_SYSCOMMAND, command, lParam);
    }
}

bool clicksActivate(LRESULT answer) {
    return answer == 0 || answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT;
}

} // namespace

} // namespace platform::user::mdi

using namespace platform::user;
using namespace platform::user::mdi;

LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    // A frame passes its creation messages here before it can create its client, so the client's class
    // exists by the time the frame asks for it, even where the layer's start-up did not register it.
    if (!client) registerMdiClientClass();
    ClientState* state = client ? clientState(client) : nullptr;
    if (!state || state->frame != frame) return DefWindowProc(frame, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        return frameCommand(*state, frame, wParam, lParam);
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) MoveWindow(client, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return DefWindowProc(frame, message, wParam, lParam);
    case WM_SETFOCUS:
        SetFocus(client);
        return 0;
    case WM_SETTEXT: {
        auto text = reinterpret_cast<LPCSTR>(lParam);
        state->frameTitle = text && !IS_INTRESOURCE(text) ? text : "";
        std::string shown = composedFrameTitle(*state);
        return DefWindowProc(frame, message, wParam, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    case WM_NCACTIVATE:
        if (IsWindow(state->active)) SendMessage(state->active, WM_NCACTIVATE, wParam, 0);
        return DefWindowProc(frame, message, wParam, lParam);
    case WM_INITMENUPOPUP:
        // The maximised child's system menu opens from the frame's bar, greyed for the child's state.
        if (wParam == state->decoratedSystemMenu && IsWindow(state->decoratedChild))
            updateSystemMenu(state->decoratedChild, state->decoratedSystemMenu);
        return DefWindowProc(frame, message, wParam, lParam);
    case WM_MENUCHAR:
        return frameMenuChar(*state, frame, wParam, lParam);
    default:
        return DefWindowProc(frame, message, wParam, lParam);
    }
}

LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    ClientState* state = clientOfChild(child);
    if (!state) return DefWindowProc(child, message, wParam, lParam);
    HWND client = state->client;
    switch (message) {
    case WM_SETTEXT: {
        LRESULT result = DefWindowProc(child, message, wParam, lParam);
        if ((state = clientState(client))) {
            refreshWindowMenu(*state);
            syncMaximizedChild(*state);
        }
        return result;
    }
    case WM_CLOSE:
        SendMessage(client, WM_MDIDESTROY, child, 0);
        return 0;
    case WM_CHILDACTIVATE:
        activateChild(*state, child);
        return 0;
    case WM_SETFOCUS:
        if (state->active != child) activateChild(*state, child);
        return 0;
    case WM_MOUSEACTIVATE: {
        LRESULT answer = DefWindowProc(child, message, wParam, lParam);
        if (clicksActivate(answer) && (state = clientState(client))) activateChild(*state, child);
        return answer;
    }
    case WM_GETMINMAXINFO:
        if (auto* info = reinterpret_cast<MINMAXINFO*>(lParam)) fillMaximizedInfo(child, *info);
        return 0;
    case WM_SIZE: {
        LRESULT result = DefWindowProc(child, message, wParam, lParam);
        if ((state = clientState(client))) {
            if (wParam == SIZE_MINIMIZED) activateAfterMinimizing(*state, child);
            syncMaximizedChild(*state);
            updateScrollBars(*state);
        }
        return result;
    }
    case WM_MOVE:
        if ((state = clientState(client))) updateScrollBars(*state);
        return DefWindowProc(child, message, wParam, lParam);
    case WM_WINDOWPOSCHANGING:
        // A maximised child keeps filling the client, whoever moves it (a layout that places every child).
        if (auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
            position && IsZoomed(child) &&
            (position->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
            RECT r = maximizedRect(child);
            position->x = r.left;
            position->y = r.top;
            position->cx = width(r);
            position->cy = height(r);
            position->flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
        }
        return DefWindowProc(child, message, wParam, lParam);
    case WM_WINDOWPOSCHANGED: {
        LRESULT result = DefWindowProc(child, message, wParam, lParam);
        auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        UINT flags = position ? position->flags : 0;
        if ((state = clientState(client))) {
            if (flags & SWP_HIDEWINDOW) childGone(*state, child);
            if (flags & SWP_SHOWWINDOW) {
                refreshWindowMenu(*state);
                updateScrollBars(*state);
            }
        }
        return result;
    }
    case WM_SYSCOMMAND:
        return childSystemCommand(*state, child, wParam, lParam);
    case WM_MENUCHAR:
        return SendMessage(state->frame, WM_MENUCHAR, wParam, lParam);
    case WM_DESTROY:
        childGone(*state, child);
        return DefWindowProc(child, message, wParam, lParam);
    default:
        return DefWindowProc(child, message, wParam, lParam);
    }
}
