// A visual object that keeps a text: the base of the captions of the visual controls.
#pragma once

#include "framework/core/String.h"
#include "framework/visual/VisualObject.h"

class Label : public VisualObject {
public:
    Label(VisualGroup* owner, LayoutItem* layout, const char* text);

    virtual void setText(const char* newText);

    String text;
};
