// Appends the little-endian fields of the binary resource formats to a byte vector.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rescomp {

class ByteWriter {
public:
    void u8(uint32_t value) { bytes.push_back(static_cast<uint8_t>(value)); }
    void u16(uint32_t value) {
        u8(value);
        u8(value >> 8);
    }
    void u32(uint32_t value) {
        u16(value);
        u16(value >> 16);
    }
    // The text followed by its terminating NUL.
    void text(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        u8(0);
    }
    void raw(const std::vector<uint8_t>& data) { bytes.insert(bytes.end(), data.begin(), data.end()); }

    std::vector<uint8_t> bytes;
};

} // namespace rescomp
