#include "framework/visual/Label.h"

#include "framework/core/DisplayContext.h"
#include "framework/core/LayoutItem.h"

Label::Label(VisualGroup* owner, LayoutItem* layout, const char* text)
    : VisualObject(owner, layout), text(text) {}

void Label::setText(const char* newText) {
    text = newText;
}

void Label::fitToText() {
    DisplayContext* dc = displayContext();
    if (!dc || !layout) return;
    layout->size = dc->textExtent(text.text(), 0);
}
