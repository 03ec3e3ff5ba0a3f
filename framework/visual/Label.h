// A visual object that keeps a text: the base of the captions of the visual controls. It can give its
// layout item the text's extent.
#pragma once

#include "framework/core/String.h"
#include "framework/visual/VisualObject.h"

class Label : public VisualObject {
public:
    Label(VisualGroup* owner, LayoutItem* layout, const char* text);

    virtual void setText(const char* newText);
    // The layout item takes the extent of the text in the host's display context.
    void fitToText();

    String text;
};
