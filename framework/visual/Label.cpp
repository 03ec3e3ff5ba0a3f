/*
 * Keeps the text and replaces it without causing a redraw.
 */
#include "framework/visual/Label.h"

Label::Label(VisualGroup* owner, LayoutItem* layout, const char* text)
    : VisualObject(owner, layout), text(text) {}

void Label::setText(const char* newText) {
    text = newText;
}
