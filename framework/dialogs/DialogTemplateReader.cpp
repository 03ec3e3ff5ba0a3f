/*
 * Walks a dialog template as a packed little-endian byte stream behind a single read position,
 * which each successful read moves forward. Words and longs are built from the byte reader, so its
 * one bounds check covers them too. The header must be read before the items, because its
 * variable-length fields decide where the first item starts.
 */
#include "framework/dialogs/DialogTemplateReader.h"

#include <cstring>

#include "platform/api/user.h"

bool DialogTemplateReader::readByte(uint8_t& value) {
    if (!data_ || position_ >= size_) return false;
    value = data_[position_++];
    return true;
}

bool DialogTemplateReader::readWord(uint16_t& value) {
    uint8_t low = 0, high = 0;
    if (!readByte(low) || !readByte(high)) return false;
    value = static_cast<uint16_t>(low | (high << 8));
    return true;
}

bool DialogTemplateReader::readShort(int16_t& value) {
    uint16_t word = 0;
    if (!readWord(word)) return false;
    value = static_cast<int16_t>(word);
    return true;
}

bool DialogTemplateReader::readLong(DWORD& value) {
    uint16_t low = 0, high = 0;
    if (!readWord(low) || !readWord(high)) return false;
    value = static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
    return true;
}

// The returned pointer aims into the template data and copies nothing, so it is valid only as long
// as that data. The zero byte is looked for within the remaining bytes, and the position ends up
// just past it.
bool DialogTemplateReader::readText(const char*& text) {
    if (!data_ || position_ >= size_) return false;
    const void* end = std::memchr(data_ + position_, 0, size_ - position_);
    if (!end) return false;
    text = reinterpret_cast<const char*>(data_ + position_);
    position_ = static_cast<size_t>(static_cast<const uint8_t*>(end) - data_) + 1;
    return true;
}

bool DialogTemplateReader::readHeader(DialogTemplateHeader& header) {
    if (!readLong(header.style) || !readByte(header.itemCount) || !readShort(header.x) ||
        !readShort(header.y) || !readShort(header.cx) || !readShort(header.cy))
        return false;
    uint8_t menuKind = 0;
    if (!readByte(menuKind)) return false;
    // 0xFF announces a numeric menu id and 0 means no menu.
    if (menuKind == 0xFF) {
        if (!readWord(header.menuId)) return false;
    } else if (menuKind != 0) {
        --position_; // the byte is the name's first character
        if (!readText(header.menuName)) return false;
    }
    const char* windowClass = nullptr;
    if (!readText(windowClass) || !readText(header.caption)) return false;
    if (header.style & DS_SETFONT) return readShort(header.pointSize) && readText(header.faceName);
    return true;
}

bool DialogTemplateReader::readItem(DialogTemplateItem& item) {
    item = DialogTemplateItem{};
    if (!readShort(item.x) || !readShort(item.y) || !readShort(item.cx) || !readShort(item.cy) ||
        !readWord(item.id) || !readLong(item.style))
        return false;
    uint8_t first = 0;
    if (!readByte(first)) return false;
    // A byte from 0x80 to 0x85 is the whole class field; any other value is already the first
    // character of a class name, so the position steps back to include it.
    if (first >= 0x80 && first <= 0x85) {
        item.classByte = first;
    } else {
        --position_;
        if (!readText(item.className)) return false;
    }
    if (!readText(item.text) || !readByte(item.extraCount)) return false;
    // Subtracting avoids an overflowing sum; the reads above have kept the position within the
    // size.
    if (size_ - position_ < item.extraCount) return false;
    item.extra = data_ + position_;
    position_ += item.extraCount;
    return true;
}
