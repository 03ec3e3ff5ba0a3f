// Reads a dialog template resource: its header and then its items, one at a time. Every field is checked
// against the end of the data, so a template that is cut short ends the reading instead of running past it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api/types.h"

struct DialogTemplateHeader {
    DWORD style = 0;
    uint8_t itemCount = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    uint16_t menuId = 0;
    const char* menuName = nullptr; // none, or a non-empty name
    const char* caption = "";
    int16_t pointSize = 0;
    const char* faceName = nullptr; // only with DS_SETFONT
};

struct DialogTemplateItem {
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    uint16_t id = 0;
    DWORD style = 0;
    uint8_t classByte = 0;           // 0x80-0x85 for the standard classes, else 0
    const char* className = nullptr; // the name when classByte is 0
    const char* text = "";
    uint8_t extraCount = 0;
    const uint8_t* extra = nullptr;
};

class DialogTemplateReader {
public:
    DialogTemplateReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // False when the data ends inside the header.
    bool readHeader(DialogTemplateHeader& header);
    // The next item; false when the data ends inside it.
    bool readItem(DialogTemplateItem& item);

    size_t offset() const { return position_; }
    void seek(size_t offset) { position_ = offset; }

private:
    bool readByte(uint8_t& value);
    bool readWord(uint16_t& value);
    bool readShort(int16_t& value);
    bool readLong(DWORD& value);
    bool readText(const char*& text);

    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};
