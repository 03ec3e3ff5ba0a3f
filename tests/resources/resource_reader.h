// Reads the program's resources for the tests: the bytes of a resource, and the pixels of a bitmap.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/api/kernel.h"

// Copies the resource out before the block is released, so the vector does not depend on it. A
// resource that is not found gives an empty vector, and a ByteReader over that throws at its first
// read.
inline std::vector<uint8_t> resourceBytes(WORD id, LPCSTR type) {
    HRSRC resource = FindResource(0, MAKEINTRESOURCE(id), type);
    if (!resource) return {};
    HGLOBAL block = LoadResource(0, resource);
    const auto* data = static_cast<const uint8_t*>(LockResource(block));
    std::vector<uint8_t> bytes(data, data + SizeofResource(0, resource));
    GlobalUnlock(block);
    FreeResource(block);
    return bytes;
}

// Little-endian fields and NUL-terminated texts, read in order.
struct ByteReader {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;

    // at() throws past the end, so a truncated resource stops the test.
    uint32_t u8() { return bytes.at(at++); }
    uint32_t u16() {
        // Read in a statement of its own, because the operands of | have no fixed order: bytes 34
        // 12 must give 0x1234.
        uint32_t low = u8();
        return low | (u8() << 8);
    }
    uint32_t u32() {
        uint32_t low = u16();
        return low | (u16() << 16);
    }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    std::string text() {
        std::string s;
        while (char c = static_cast<char>(u8()))
            s += c;
        return s;
    }
};

// A packed device-independent bitmap (1, 4, 8 or 24 bits a pixel, bottom-up).
struct Dib {
    explicit Dib(std::vector<uint8_t> data) : bytes(std::move(data)) {
        ByteReader r{bytes};
        headerSize = r.u32();
        width = static_cast<int>(r.u32());
        height = static_cast<int>(r.u32());
        r.u16();
        bitsPerPixel = static_cast<int>(r.u16());
        // Skips compression, image size and resolution to reach the count of colours used.
        r.at = 32;
        uint32_t used = r.u32();
        // A count of zero means a full table, 16 entries at 4 bits; 24-bit pixels have none.
        paletteSize = bitsPerPixel <= 8 ? (used ? used : 1u << bitsPerPixel) : 0;
    }
    // 0x00RRGGBB of the pixel, (0, 0) at the top left.
    uint32_t pixel(int x, int y) const {
        // Rows are padded to four bytes: 162 pixels at 4 bits are 648 bits, hence 84 bytes.
        size_t stride = (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4;
        const uint8_t* row = bytes.data() + headerSize + 4 * paletteSize + stride * (height - 1 - y);
        if (bitsPerPixel == 24) return row[3 * x + 2] << 16 | row[3 * x + 1] << 8 | row[3 * x];
        int perByte = 8 / bitsPerPixel;
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 1 gives shift 0.
        int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
        int index = (row[x / perByte] >> shift) & ((1 << bitsPerPixel) - 1);
        const uint8_t* entry = bytes.data() + headerSize + 4 * index;
        return entry[2] << 16 | entry[1] << 8 | entry[0];
    }

    std::vector<uint8_t> bytes;
    uint32_t headerSize = 0;
    int width = 0, height = 0, bitsPerPixel = 0;
    uint32_t paletteSize = 0;
};
