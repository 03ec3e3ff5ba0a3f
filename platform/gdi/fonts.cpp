// Font objects and what they tell about themselves: CreateFont, CreateFontIndirect, GetTextMetrics,
// GetTextFace, GetCharWidth and the enumeration of installed families.
#include <algorithm>
#include <cstring>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font_matching.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/realized_font.h"

namespace platform::gdi {

// Gives back the hold that fontOf took through holdFont. The same log is used for taking and
// dropping, so it must not change once realized is set. A font that was never used holds nothing,
// hence the test.
FontObject::~FontObject() {
    if (realized) dropFont(log);
}

// A handle in the DC that names no font falls back to the stock system font, which must therefore
// exist. The hold is taken once per FontObject and remembered in realized, so later calls neither
// match again nor take a second hold.
RealizedFont& fontOf(DeviceContext& dc) {
    FontObject* font = find<FontObject>(dc.state.font);
    if (!font) font = find<FontObject>(stockObject(SYSTEM_FONT));
    if (!font->realized) font->realized = &holdFont(font->log);
    return *font->realized;
}

namespace {

// The metrics in the DC's logical units.
TEXTMETRIC logicalMetrics(const DCState& s, TEXTMETRIC tm) {
    // The fields are 16 bits wide, and a mapping can enlarge a value past them. Capped, a height
    // of 40000 logical units is reported as 32767; a plain cast would make it -25536.
    auto height = [&](int16_t& v) { v = static_cast<int16_t>(std::min(logicalHeight(s, v), 32767)); };
    auto width = [&](int16_t& v) { v = static_cast<int16_t>(std::min(logicalWidth(s, v), 32767)); };
    height(tm.tmHeight);
    height(tm.tmAscent);
    height(tm.tmDescent);
    height(tm.tmInternalLeading);
    height(tm.tmExternalLeading);
    width(tm.tmAveCharWidth);
    width(tm.tmMaxCharWidth);
    return tm;
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily, LPCSTR faceName) {
    LOGFONT log{};
    auto word = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
    log.lfHeight = word(height);
    log.lfWidth = word(width);
    log.lfEscapement = word(escapement);
    log.lfOrientation = word(orientation);
    log.lfWeight = word(weight);
    log.lfItalic = italic;
    log.lfUnderline = underline;
    log.lfStrikeOut = strikeOut;
    log.lfCharSet = charSet;
    log.lfOutPrecision = outputPrecision;
    log.lfClipPrecision = clipPrecision;
    log.lfQuality = quality;
    log.lfPitchAndFamily = pitchAndFamily;
    // At most LF_FACESIZE - 1 characters are copied into a zeroed struct, so the last byte stays
    // zero and a longer name is cut but still terminated.
    if (faceName) std::strncpy(log.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&log);
}

HFONT CreateFontIndirect(const LOGFONT* log) {
    if (!log) return 0;
    auto font = std::make_unique<FontObject>();
    font->log = *log;
    size_t nameLength = strnlen(font->log.lfFaceName, LF_FACESIZE - 1);
    // Clears whatever the caller's buffer holds behind the name, so that two LOGFONTs with the
    // same name do not differ in leftover bytes. nameLength is at most LF_FACESIZE - 1, so at
    // least one zero is written and the name is terminated.
    std::memset(font->log.lfFaceName + nameLength, 0, LF_FACESIZE - nameLength);
    return addNew(std::move(font));
}

BOOL GetTextMetrics(HDC handle, LPTEXTMETRIC metrics) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !metrics) return FALSE;
    *metrics = logicalMetrics(dc->state, fontOf(*dc).metrics());
    return TRUE;
}

int GetTextFace(HDC handle, int size, LPSTR faceName) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !faceName || size <= 0) return 0;
    const std::string& name = fontOf(*dc).faceName();
    // One byte of the buffer is kept for the terminator, which the returned length leaves out. For
    // a face named "Arial" and a size of 4, the caller gets "Ari" and 3.
    size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(faceName, name.data(), n);
    faceName[n] = '\0';
    return static_cast<int>(n);
}

BOOL GetCharWidth(HDC handle, UINT firstChar, UINT lastChar, int* widths) {
    DeviceContext* dc = findDC(handle);
    // Both ends of the range are included, so widths needs room for lastChar - firstChar + 1
    // values: 65 to 67 writes three. The limit of 0xFF keeps the cast to BYTE below from losing
    // bits.
    if (!dc || !widths || firstChar > lastChar || lastChar > 0xFF) return FALSE;
    RealizedFont& font = fontOf(*dc);
    for (UINT c = firstChar; c <= lastChar; ++c)
        widths[c - firstChar] = logicalWidth(dc->state, font.advance(static_cast<BYTE>(c)));
    return TRUE;
}

// Each family (or each style of the one family) is offered at the default size, with the metrics it has
// there.
int EnumFontFamilies(HDC handle, LPCSTR family, FONTENUMPROC callback, LPARAM data) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !callback) return 0;
    // The result if no face matches; otherwise the last value of the callback is returned, and a 0
    // from it ends the enumeration.
    int result = 1;
    for (const FaceFile& face : installedFaces(family && *family ? family : nullptr)) {
        dc = findDC(handle); // the callback may have deleted the DC
        if (!dc) break;
        LOGFONT log{};
        log.lfWeight = static_cast<int16_t>(face.bold ? FW_BOLD : FW_NORMAL);
        log.lfItalic = face.italic ? 1 : 0;
        log.lfCharSet = ANSI_CHARSET;
        log.lfPitchAndFamily = face.mono ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH;
        std::strncpy(log.lfFaceName, face.family.c_str(), LF_FACESIZE - 1);
        // The height and width in log must still be zero here, since that asks for the default
        // size. They are filled in afterwards from the scaled metrics, so the callback sees the
        // size in the DC's logical units.
        TEXTMETRIC tm = logicalMetrics(dc->state, realizeFont(log).metrics());
        log.lfHeight = tm.tmHeight;
        log.lfWidth = tm.tmAveCharWidth;
        result = callback(&log, &tm, TRUETYPE_FONTTYPE, data);
        if (result == 0) break;
    }
    return result;
}
