// The installed faces as fontconfig reports them and the face for a logical font (font_matching.cpp).
// Nothing outside platform/gdi includes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/gdi.h"

namespace platform::gdi {

// An installed face as fontconfig reports it, and what must be synthesised to give the style asked for.
struct FaceFile {
    std::string path;
    int index = 0;
    std::string family;
    bool bold = false;
    bool italic = false;
    bool mono = false;
    bool synthesizeBold = false;
    bool synthesizeItalic = false;
};
// The face for the logical font; none only when no font is installed at all.
std::optional<FaceFile> matchFace(const LOGFONT& log);
// Some installed face, for when the matched one cannot be opened.
std::optional<FaceFile> fallbackFace();
// One face per installed family, or each style of one family; sorted by family.
std::vector<FaceFile> installedFaces(const char* family);

} // namespace platform::gdi
