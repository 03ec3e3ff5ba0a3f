// The cache of realized fonts, by LOGFONT: a font object holds its realized font while it exists, so the
// fonts drawn over and over are found through their objects without a look-up. Of the fonts nothing holds
// any more, the few let go last stay for a font that is made again; the others are released with their
// faces and glyphs, so that fonts made and deleted by the thousand cost no memory once they are gone.
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "platform/api/check.h"
#include "platform/gdi/realized_font.h"

namespace platform::gdi {

namespace {

// Enough for a window that makes and deletes its fonts each time it paints, and for a dialog's sample
// going back and forth between a few sizes, within a modest amount of memory: a large font's glyphs and
// cells take much more than a text font's. The font let go last is always kept.
constexpr size_t kUnheldFonts = 8;
constexpr size_t kUnheldBytes = 1 << 20;

struct CachedFont {
    std::unique_ptr<RealizedFont> font;
    int holders = 0;
    uint64_t lastUse = 0; // while nothing holds it: when it was let go or last realized
};

struct FontCache {
    std::map<std::string, CachedFont> fonts; // by the LOGFONT's bytes
    uint64_t clock = 0;
};

// Never destroyed, like the handle table: font objects may still be deleted while the program ends, and
// the system reclaims the memory.
FontCache& fontCache() {
    static FontCache* instance = new FontCache;
    return *instance;
}

// The LOGFONT as the cache's key: the face name without the bytes after its end.
std::string keyOf(const LOGFONT& log) {
    LOGFONT key = log;
    size_t nameLength = strnlen(key.lfFaceName, LF_FACESIZE - 1);
    std::memset(key.lfFaceName + nameLength, 0, LF_FACESIZE - nameLength);
    return std::string(reinterpret_cast<const char*>(&key), sizeof key);
}

CachedFont& cachedFont(FontCache& cache, const LOGFONT& log) {
    std::string key = keyOf(log);
    auto [it, added] = cache.fonts.try_emplace(key);
    if (added) {
        LOGFONT normalized;
        std::memcpy(&normalized, key.data(), sizeof normalized);
        it->second.font = std::make_unique<RealizedFont>(normalized);
    }
    return it->second;
}

// Keeps the fonts that nothing holds from the one used last back, within the bounds: a font that would
// go over the memory bound gives up its cells first (they are composed again from the glyphs), and is
// released with those after it when that is not enough.
void trimUnheld(FontCache& cache) {
    std::vector<std::map<std::string, CachedFont>::iterator> unheld;
    for (auto it = cache.fonts.begin(); it != cache.fonts.end(); ++it)
        if (it->second.holders == 0) unheld.push_back(it);
    std::sort(unheld.begin(), unheld.end(),
              [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });
    size_t bytes = 0;
    size_t kept = 0;
    for (; kept < unheld.size() && kept < kUnheldFonts; ++kept) {
        RealizedFont& font = *unheld[kept]->second.font;
        if (bytes + font.glyphBytes() + font.cellBytes() > kUnheldBytes) font.releaseCells();
        bytes += font.glyphBytes() + font.cellBytes();
        if (bytes > kUnheldBytes && kept > 0) break;
    }
    for (size_t i = kept; i < unheld.size(); ++i)
        cache.fonts.erase(unheld[i]);
}

} // namespace

RealizedFont& realizeFont(const LOGFONT& log) {
    FontCache& cache = fontCache();
    CachedFont& cached = cachedFont(cache, log);
    if (cached.holders == 0) {
        cached.lastUse = ++cache.clock;
        trimUnheld(cache);
    }
    return *cached.font;
}

RealizedFont& holdFont(const LOGFONT& log) {
    FontCache& cache = fontCache();
    CachedFont& cached = cachedFont(cache, log);
    ++cached.holders;
    return *cached.font;
}

void dropFont(const LOGFONT& log) {
    FontCache& cache = fontCache();
    auto it = cache.fonts.find(keyOf(log));
    TESSARAL_CHECK(it != cache.fonts.end() && it->second.holders > 0, "a font dropped without its hold");
    if (it == cache.fonts.end() || it->second.holders == 0) return;
    if (--it->second.holders > 0) return;
    it->second.lastUse = ++cache.clock;
    trimUnheld(cache);
}

size_t realizedFontCount() {
    return fontCache().fonts.size();
}

} // namespace platform::gdi
