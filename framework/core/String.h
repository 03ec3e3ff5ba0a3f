// A zero-terminated 8-bit text in a buffer of the framework heap. The capacity counts bytes with the
// terminator and is always a multiple of 8; a length of 0xFFFF means "not counted yet" (after the buffer
// was written through buffer()), and the next operation that needs the length counts it.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"

class String : public HeapObject {
public:
    static constexpr uint16_t uncounted = 0xFFFF;

    // Empty, with room for 15 bytes.
    String();
    // Empty, with room for n bytes.
    static String withRoom(uint16_t n);
    // A copy of text (none gives "") with room for extra more bytes.
    String(const char* text, uint16_t extra = 0);
    // A copy of other with room for extra more bytes.
    String(const String& other, uint16_t extra = 0);
    String(String&& other) noexcept;
    ~String();

    String& operator=(const String& other);
    String& operator=(const char* text);

    bool equals(const String& other) const;
    // Room for at least n bytes and the text; gives the room (capacity - 1).
    uint16_t reserve(uint16_t n);
    void append(const char* text);

    const char* text() const { return text_ ? text_ : ""; }
    uint16_t length() const;
    uint16_t capacity() const { return capacity_; }
    // The buffer for a writer that stays within capacity(); the length is counted again afterwards.
    char* buffer();

private:
    // Operations that fail for want of memory (or of a 16-bit capacity) leave the String as it was.
    bool replaceBuffer(uint16_t capacity);

    char* text_ = nullptr;
    mutable uint16_t length_ = 0;
    uint16_t capacity_ = 0;
};
