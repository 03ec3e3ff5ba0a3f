// What a formatted edit field hands its keystrokes to: an object that rewrites the field's whole text and
// selection, checks a text before it is accepted, and turns a shown text into a plain number text.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"

class String;

class Formatter : public HeapObject {
public:
    // What editText did with the characters.
    enum Result : int16_t { swallowed = 0, insertCharacter = 1, replacedText = 2 };

    virtual ~Formatter() = default;
    // Applies count characters to text and the selection [start, end), both updated in place.
    virtual int16_t editText(String& text, const char* characters, int16_t count, int16_t& start,
                             int16_t& end) = 0;
    // Nonzero when the text is acceptable; otherwise faultPosition receives where the fault lies.
    virtual int16_t checkText(const char* text, int16_t& faultPosition) = 0;
    // Replaces the shown text by a plain number text.
    virtual void plainText(String& text, uint32_t options) = 0;
};
