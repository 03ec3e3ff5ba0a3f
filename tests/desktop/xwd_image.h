// Screenshots of an X display as xwd writes them (the X Window Dump format), decoded to 0x00RRGGBB pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // rows top to bottom

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Decodes a dump of a true-colour screen with 24 or 32 bits a pixel; none, with the reason, otherwise.
std::optional<Image> decodeXwd(std::string_view dump, std::string& error);

} // namespace desktop
