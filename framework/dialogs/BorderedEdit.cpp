/*
 * Makes an edit field that is visible and bordered; style 0 adds WS_TABSTOP.
 */
#include "framework/dialogs/BorderedEdit.h"

BorderedEdit::BorderedEdit(Window* parent, LayoutBox* layout, DWORD editStyle, const char* text,
                           uint16_t controlId)
    : EditCtrl(parent, layout, (editStyle ? editStyle : WS_TABSTOP) | WS_VISIBLE | WS_BORDER, text,
               controlId) {}
