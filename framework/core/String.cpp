/*
 * Manages a text buffer together with its cached length. Growth goes through replaceBuffer, which
 * frees the old buffer only after the new one is allocated, so a failed allocation leaves the text
 * intact. Code that needs the length of a possibly rewritten buffer calls length() instead of
 * reading length_, which may hold the uncounted mark.
 */
#include "framework/core/String.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Heap.h"

namespace {

// The largest capacity that 16 bits hold as a multiple of 8.
constexpr size_t largestCapacity = 0xFFF8;

// round8 (n): n when n is a multiple of 8, else the next multiple of 8; 0 when that would not fit 16 bits.
uint16_t capacityFor(size_t n) {
    if (n > largestCapacity) return 0;
    // For n = 17, 17 | 7 is 23 and the result 24. For n = 65529 the result would be 65536, which
    // the test above turns away.
    return static_cast<uint16_t>(n % 8 == 0 ? n : (n | 7) + 1);
}

} // namespace

String::String() {
    replaceBuffer(16);
}

String String::withRoom(uint16_t n) {
    // This constructor already allocates 8 bytes, and they stay when the larger buffer can't be
    // had, so capacity() tells whether the room is there.
    String s(nullptr, 0);
    s.replaceBuffer(capacityFor(n + size_t{1}));
    return s;
}

String::String(const char* text, uint16_t extra) {
    size_t length = text ? std::strlen(text) : 0;
    if (!replaceBuffer(capacityFor(extra + length + 1))) return;
    std::memcpy(text_, text ? text : "", length + 1);
    length_ = static_cast<uint16_t>(length);
}

String::String(const String& other, uint16_t extra) {
    uint16_t length = other.length();
    if (!replaceBuffer(capacityFor(size_t{extra} + length + 1))) return;
    std::memcpy(text_, other.text(), length + size_t{1});
    length_ = length;
}

// An uncounted length moves along as the mark and is counted in the new String. The source is left
// without a buffer and reads as "".
String::String(String&& other) noexcept
    : text_(other.text_), length_(other.length_), capacity_(other.capacity_) {
    other.text_ = nullptr;
    other.length_ = other.capacity_ = 0;
}

String::~String() {
    heapFree(text_);
}

String& String::operator=(const String& other) {
    // Equal pointers mean self-assignment or two Strings without a buffer; neither needs a copy.
    if (text_ == other.text_) return *this;
    uint16_t length = other.length();
    if (length >= capacity_ && !replaceBuffer(other.capacity_)) return *this;
    std::memcpy(text_, other.text(), length + size_t{1});
    length_ = length;
    return *this;
}

String& String::operator=(const char* text) {
    if (!text) {
        if (text_) text_[0] = 0;
        length_ = 0;
        return *this;
    }
    size_t length = std::strlen(text);
    // The 9 is the terminator plus 8 bytes of slack: 20 characters that don't fit get a capacity
    // of 32.
    if (length >= capacity_ && !replaceBuffer(capacityFor(length + 9))) return *this;
    std::memcpy(text_, text, length + 1);
    length_ = static_cast<uint16_t>(length);
    return *this;
}

bool String::equals(const String& other) const {
    uint16_t length = this->length();
    return length == other.length() && std::memcmp(text(), other.text(), length + size_t{1}) == 0;
}

uint16_t String::reserve(uint16_t n) {
    uint16_t length = this->length();
    size_t needed = std::max(n, length);
    // The buffer is fitted to the request, so it can shrink: reserve(10) on a short text with
    // capacity 64 ends at 16 and returns 15.
    if (capacity_ != needed + 1) {
        char* old = text_;
        // Hidden from replaceBuffer, which would otherwise free the old text before it is copied.
        text_ = nullptr;
        uint16_t oldCapacity = capacity_;
        if (replaceBuffer(capacityFor(needed + 1))) {
            std::memcpy(text_, old ? old : "", length + size_t{1});
            heapFree(old);
        } else {
            text_ = old;
            capacity_ = oldCapacity;
        }
    }
    return static_cast<uint16_t>(capacity_ ? capacity_ - 1 : 0);
}

void String::append(const char* text) {
    if (!text) return;
    size_t added = std::strlen(text);
    uint16_t length = this->length();
    if (length + added >= capacity_) {
        // Keeps the sum within 16 bits; the cast below would cut a larger one and reserve too
        // little.
        if (length + added > largestCapacity) return;
        reserve(static_cast<uint16_t>(length + added));
        if (length + added >= capacity_) return;
    }
    std::memcpy(text_ + length, text, added + 1);
    length_ = static_cast<uint16_t>(length + added);
}

uint16_t String::length() const {
    if (length_ != uncounted) return length_;
    length_ = 0;
    if (!text_) return length_;
    // A writer that left the buffer unterminated gets it terminated at its last byte.
    auto* end = static_cast<char*>(std::memchr(text_, 0, capacity_));
    if (!end) {
        end = text_ + capacity_ - 1;
        *end = 0;
    }
    length_ = static_cast<uint16_t>(end - text_);
    return length_;
}

char* String::buffer() {
    // The mark is set when the pointer is handed out. If the length is counted before the writer
    // has finished, the count goes stale, so buffer() has to be called again for a later write.
    length_ = uncounted;
    return text_;
}

// On success the old text is gone and length_ is untouched: the caller must fill the buffer and
// set the length.
bool String::replaceBuffer(uint16_t capacity) {
    if (capacity == 0) return false;
    auto* text = static_cast<char*>(heapAllocate(capacity));
    if (!text) return false;
    heapFree(text_);
    text_ = text;
    capacity_ = capacity;
    return true;
}
