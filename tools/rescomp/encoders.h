// The binary forms of the resources, as the platform's loaders and the dialog frames read them (all numbers
// little-endian).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/rescomp/resources.h"

namespace rescomp {

// Menu option bits of the classic menu template.
constexpr uint16_t MenuGrayed = 0x0001;
constexpr uint16_t MenuDisabled = 0x0002;
constexpr uint16_t MenuChecked = 0x0008;
constexpr uint16_t MenuPopup = 0x0010;
constexpr uint16_t MenuBarBreak = 0x0020;
constexpr uint16_t MenuBreak = 0x0040;
constexpr uint16_t MenuEnd = 0x0080;
constexpr uint16_t MenuHelp = 0x4000;

// Accelerator flag bits of the classic 5-byte accelerator entry.
constexpr uint8_t AccelVirtualKey = 0x01;
constexpr uint8_t AccelNoInvert = 0x02;
constexpr uint8_t AccelShift = 0x04;
constexpr uint8_t AccelControl = 0x08;
constexpr uint8_t AccelAlt = 0x10;
constexpr uint8_t AccelEnd = 0x80;

constexpr uint32_t DialogSetFont = 0x40; // DS_SETFONT: the template carries a point size and a face

// Header (style, item count, x, y, cx, cy, menu, class, caption, and with DS_SETFONT the point size and
// face), then per item x, y, cx, cy, id, style, class byte or name, text and an extra-data count of 0.
std::vector<uint8_t> encodeDialog(const Dialog& dialog);

// The classic menu template: a header of two zero words, then every item as its option word (MF_POPUP
// for a popup, MF_END on the last item of each level), its command id unless it is a popup, and its text;
// a popup's items follow it.
std::vector<uint8_t> encodeMenu(const std::vector<MenuItem>& items);

// Entries of flags (byte), key and command id (words); the last entry's flags carry 0x80.
std::vector<uint8_t> encodeAccelerators(const std::vector<Accelerator>& table);

// One block of sixteen strings, each as a length byte and its characters (no NUL); an absent string is
// a length of 0. The block of string id n is block n / 16 + 1 and holds it at n % 16.
std::vector<uint8_t> encodeStringBlock(const std::array<std::string, 16>& strings);

// A packed device-independent bitmap: BITMAPINFOHEADER, palette and bottom-up rows padded to 32 bits, at
// 1, 4 or 8 bits a pixel for up to 2, 16 or 256 colours, else 24. The picture has no transparent pixels.
std::vector<uint8_t> encodeBitmap(const Picture& picture);

// An icon image: BITMAPINFOHEADER with the doubled height, palette, the colour bits (transparent pixels
// black) and the 1-bit mask (set where transparent).
std::vector<uint8_t> encodeIconImage(const Picture& picture);

// The icon directory that names one icon image of the picture's size by its resource number.
std::vector<uint8_t> encodeIconGroup(const Picture& picture, uint16_t imageNumber, uint32_t imageSize);

} // namespace rescomp
