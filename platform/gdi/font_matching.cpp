// Finding an installed face for a logical font through fontconfig. The era's face names map onto the
// baseline families: fixed pitch and the fixed system faces to a monospace face, "MS Sans Serif", "Helv"
// and their kin to a sans face, "System" to a bold sans, the serif faces to a serif. Any other name is
// used when it is installed; otherwise the pitch and family bits choose. Something real always comes
// back while the machine has any font at all.
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <span>

#include "platform/gdi/font_matching.h"

namespace platform::gdi {

namespace {

// Turns a LOGFONT's name, style and pitch bits into an installed font file by asking fontconfig.
// matchFace looks in its cache first; on a miss matchUncached tries the alias table, then the name
// itself, then the preferred families of a generic kind, and last any scalable face. query and
// forEachInstalled own the fontconfig results and destroy them, so faces leave as FaceFile copies.
// Styles the chosen face lacks are only flagged here, for the code that draws the glyphs.
enum class Generic { Sans, Serif, Mono };

struct Alias {
    const char* name;
    Generic generic;
    bool bold;
};

// Names are compared without regard to case. An alias settles the generic kind whatever the pitch
// bits say, and its bold flag can add weight but not take it away.
constexpr Alias kAliases[] = {
    {"System", Generic::Sans, true},       {"MS Sans Serif", Generic::Sans, false},
    {"Helv", Generic::Sans, false},        {"Helvetica", Generic::Sans, false},
    {"Arial", Generic::Sans, false},       {"MS Shell Dlg", Generic::Sans, false},
    {"Small Fonts", Generic::Sans, false}, {"Tms Rmn", Generic::Serif, false},
    {"Times", Generic::Serif, false},      {"Times New Roman", Generic::Serif, false},
    {"MS Serif", Generic::Serif, false},   {"Roman", Generic::Serif, false},
    {"Courier", Generic::Mono, false},     {"Courier New", Generic::Mono, false},
    {"Fixedsys", Generic::Mono, false},    {"Terminal", Generic::Mono, false},
};

// Preferred families first; the last entry is fontconfig's own alias, which always gives something.
constexpr const char* kSans[] = {"Liberation Sans", "DejaVu Sans", "sans-serif"};
constexpr const char* kSerif[] = {"Liberation Serif", "DejaVu Serif", "serif"};
constexpr const char* kMono[] = {"DejaVu Sans Mono", "Liberation Mono", "monospace"};

// fontconfig is set up on first use and taken down when the program ends.
struct Fontconfig {
    // Initialised once, when fontconfigReady is first called; a failure is remembered and not
    // tried again.
    bool ready = FcInit() == FcTrue;
    ~Fontconfig() {
        if (ready) FcFini();
    }
};

bool fontconfigReady() {
    static Fontconfig instance;
    return instance.ready;
}

// Returns the nth value as a copy, since fontconfig's string belongs to the pattern. An absent
// value gives an empty string, which the loops over family names take as the end of the list.
std::string stringOf(FcPattern* pattern, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// A failed lookup leaves value at the fallback, so the result needs no check.
int intOf(FcPattern* pattern, const char* object, int fallback) {
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

// A face may list several family names, for instance in several languages, so each is compared
// until one fits or the list ends.
bool hasFamily(FcPattern* pattern, const char* family) {
    for (int n = 0;; ++n) {
        std::string name = stringOf(pattern, FC_FAMILY, n);
        if (name.empty()) return false;
        if (strcasecmp(name.c_str(), family) == 0) return true;
    }
}

// With a null family the first name listed is kept; otherwise the name that matched, so a face
// found under its second name is reported under that one.
FaceFile faceOf(FcPattern* pattern, const char* family) {
    FaceFile face;
    face.path = stringOf(pattern, FC_FILE);
    face.index = intOf(pattern, FC_INDEX, 0);
    face.family = stringOf(pattern, FC_FAMILY);
    // The family asked for, in the spelling of the installed face.
    for (int n = 0; family; ++n) {
        std::string name = stringOf(pattern, FC_FAMILY, n);
        if (name.empty()) break;
        if (strcasecmp(name.c_str(), family) == 0) {
            face.family = name;
            break;
        }
    }
    // Demibold counts as bold already, so such a face is not thickened again by withSynthesis.
    face.bold = intOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
    face.italic = intOf(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    // Character-cell spacing ranks above FC_MONO and counts as well; dual-width faces rank below
    // it and do not.
    face.mono = intOf(pattern, FC_SPACING, FC_PROPORTIONAL) >= FC_MONO;
    return face;
}

// The best installed face of the family; with exact, only a face of that very family.
std::optional<FaceFile> query(const char* family, bool bold, bool italic, bool exact) {
    if (!fontconfigReady()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // fontconfig expects both substitutions, the configured rules and then the defaults, before a
    // match is made.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    // FcFontMatch returns its nearest face even when the family is not installed, so an exact
    // request has to check the name of what came back.
    bool wanted = !exact || hasFamily(match, family);
    FaceFile face = wanted ? faceOf(match, exact ? family : nullptr) : FaceFile{};
    // The match is a pattern of its own and is destroyed separately; face already has copies of
    // its strings.
    FcPatternDestroy(match);
    // Covers both an unwanted family, which left the face blank, and a match without a file.
    if (face.path.empty()) return std::nullopt;
    return face;
}

// Calls f for each font matching the pattern, or not at all when fontconfig is not ready. The
// pattern stays the caller's to destroy.
template <class F> void forEachInstalled(FcPattern* pattern, F&& f) {
    if (!fontconfigReady()) return;
    FcObjectSet* objects =
        FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_SPACING, nullptr);
    // The listed patterns belong to the set and go with it, so f must copy what it wants to keep.
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    if (!set) return;
    for (int i = 0; i < set->nfont; ++i)
        f(set->fonts[i]);
    FcFontSetDestroy(set);
}

FcPattern* scalablePattern() {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    return pattern;
}

std::optional<FaceFile> anyInstalled() {
    std::optional<FaceFile> face;
    FcPattern* pattern = scalablePattern();
    forEachInstalled(pattern, [&](FcPattern* font) {
        // Keeps the first face listed and passes over the rest.
        if (!face) face = faceOf(font, nullptr);
    });
    FcPatternDestroy(pattern);
    return face;
}

std::string nameOf(const LOGFONT& log) {
    // The length is bounded because a name may fill the array without a closing zero.
    return std::string(log.lfFaceName, strnlen(log.lfFaceName, LF_FACESIZE));
}

// Marks what the face lacks: bold asked of a regular face sets synthesizeBold, while a face
// already bold is left alone. An empty result passes through.
std::optional<FaceFile> withSynthesis(std::optional<FaceFile> face, bool bold, bool italic) {
    if (face) {
        face->synthesizeBold = bold && !face->bold;
        face->synthesizeItalic = italic && !face->italic;
    }
    return face;
}

std::optional<FaceFile> matchUncached(const std::string& name, bool bold, bool italic, BYTE pitchAndFamily) {
    int pitch = pitchAndFamily & 0x03;
    int family = pitchAndFamily & 0xF0;
    const Alias* alias = std::find_if(std::begin(kAliases), std::end(kAliases),
                                      [&](const Alias& a) { return strcasecmp(a.name, name.c_str()) == 0; });
    std::optional<Generic> generic;
    if (alias != std::end(kAliases)) {
        generic = alias->generic;
        // "System" asked for at normal weight therefore still becomes bold.
        bold = bold || alias->bold;
    } else if (!name.empty()) {
        // Exact, so that a name not installed falls through to the pitch and family bits instead
        // of fontconfig's own substitute.
        std::optional<FaceFile> named = query(name.c_str(), bold, italic, true);
        // A fixed-pitch request is not given a proportional face.
        if (named && (pitch != FIXED_PITCH || named->mono)) return withSynthesis(named, bold, italic);
    }
    // Reached without a kind when the name is empty, not installed or refused for its pitch.
    // FF_MODERN counts as monospace even without FIXED_PITCH.
    if (!generic)
        generic = pitch == FIXED_PITCH || family == FF_MODERN ? Generic::Mono
                  : family == FF_ROMAN                        ? Generic::Serif
                                                              : Generic::Sans;
    std::span<const char* const> candidates = *generic == Generic::Mono ? std::span<const char* const>(kMono)
                                              : *generic == Generic::Serif
                                                  ? std::span<const char* const>(kSerif)
                                                  : std::span<const char* const>(kSans);
    // All but the last candidate must be present under their own name. For Mono that means DejaVu
    // Sans Mono, then Liberation Mono, then whatever fontconfig gives for "monospace".
    for (size_t i = 0; i < candidates.size(); ++i)
        if (std::optional<FaceFile> face = query(candidates[i], bold, italic, i + 1 < candidates.size()))
            return withSynthesis(face, bold, italic);
    return withSynthesis(anyInstalled(), bold, italic);
}

} // namespace

std::optional<FaceFile> matchFace(const LOGFONT& log) {
    std::string name = nameOf(log);
    bool bold = log.lfWeight >= FW_SEMIBOLD;
    bool italic = log.lfItalic != 0;
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    // Everything matchUncached depends on is in the key. "Arial", bold, upright, with pitch and
    // family 34 becomes "arial/1034".
    key += '/' + std::to_string(bold) + std::to_string(italic) + std::to_string(log.lfPitchAndFamily);
    // Entries stay for the life of the process, empty results included, so a font installed later
    // is not seen for a request already answered.
    static std::map<std::string, std::optional<FaceFile>> cache;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, matchUncached(name, bold, italic, log.lfPitchAndFamily)).first;
    return it->second;
}

std::optional<FaceFile> fallbackFace() {
    return anyInstalled();
}

std::vector<FaceFile> installedFaces(const char* family) {
    std::vector<FaceFile> faces;
    std::set<std::string> seen;
    FcPattern* pattern = scalablePattern();
    if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    forEachInstalled(pattern, [&](FcPattern* font) {
        // With a family given, the faces carry the name that matched it, in its installed
        // spelling.
        FaceFile face = faceOf(font, family);
        // One entry per family, or per style of the one family asked for.
        std::string key = family ? std::to_string(face.bold) + std::to_string(face.italic) : face.family;
        // The first face met for a key wins; further files of the same family or style are
        // dropped.
        if (seen.insert(key).second) faces.push_back(face);
    });
    FcPatternDestroy(pattern);
    // Within a family the order is regular, italic, bold, bold italic.
    std::sort(faces.begin(), faces.end(), [](const FaceFile& a, const FaceFile& b) {
        return a.family != b.family ? a.family < b.family
                                    : (a.bold != b.bold ? b.bold : b.italic && !a.italic);
    });
    return faces;
}

} // namespace platform::gdi
