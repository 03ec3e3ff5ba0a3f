// How a host window (a VisualHost or a VisualCtrl) hands its mouse and keys to its root group: only while
// some object of the tree takes mouse input, with a button-down first giving the host the focus, and the
// points of button-down and mouse-move moved by the display context's window origin.
#pragma once

#include <cstdint>

#include "framework/core/Event.h"

class DisplayContext;
class VisualGroup;

// WM_MOUSEMOVE, WM_LBUTTONDOWN (and the other button-downs), button-ups and WM_CHAR; 0 for anything the
// tree does not take.
int16_t forwardToRoot(VisualGroup* root, DisplayContext* dc, const Event& event);
