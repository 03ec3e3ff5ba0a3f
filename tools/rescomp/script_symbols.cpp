/*
 * Turns the name of a style or virtual key into its number by comparing text. scriptConstant
 * searches a table built at compile time, then asks numberedKey, which works out the function and
 * numeric pad keys from the first key of each run. Neither keeps state between calls, and a name
 * unknown to both gives an empty optional, leaving it to the caller to report an error.
 */
#include "tools/rescomp/script_symbols.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/api/user.h"

namespace rescomp {
namespace {

// The name views a string literal, which lives as long as the program. The value is unsigned, so a
// style that uses the top bit stays positive when widened to int64_t.
struct NamedConstant {
    std::string_view name;
    uint32_t value;
};

// Each constant by its name in platform/api, with the value the API gives it.
#define NAMED(constant)                                                                                      \
    { #constant, constant }
// In NAMED, # takes its argument unexpanded, so the text stays the constant's name even where that
// is a macro; passing it through a further macro first could turn it into its value. The braces
// make a constant that does not fit uint32_t a compile error.
constexpr NamedConstant fixedConstants[] = {
    // Window styles.
    NAMED(WS_OVERLAPPED),
    NAMED(WS_POPUP),
    NAMED(WS_CHILD),
    NAMED(WS_CHILDWINDOW),
    NAMED(WS_MINIMIZE),
    NAMED(WS_ICONIC),
    NAMED(WS_VISIBLE),
    NAMED(WS_DISABLED),
    NAMED(WS_CLIPSIBLINGS),
    NAMED(WS_CLIPCHILDREN),
    NAMED(WS_MAXIMIZE),
    NAMED(WS_CAPTION),
    NAMED(WS_BORDER),
    NAMED(WS_DLGFRAME),
    NAMED(WS_VSCROLL),
    NAMED(WS_HSCROLL),
    NAMED(WS_SYSMENU),
    NAMED(WS_THICKFRAME),
    NAMED(WS_SIZEBOX),
    NAMED(WS_GROUP),
    NAMED(WS_TABSTOP),
    NAMED(WS_MINIMIZEBOX),
    NAMED(WS_MAXIMIZEBOX),
    NAMED(WS_OVERLAPPEDWINDOW),
    NAMED(WS_POPUPWINDOW),
    // Dialog styles.
    NAMED(DS_ABSALIGN),
    NAMED(DS_SYSMODAL),
    NAMED(DS_LOCALEDIT),
    NAMED(DS_SETFONT),
    NAMED(DS_MODALFRAME),
    NAMED(DS_NOIDLEMSG),
    // Buttons.
    NAMED(BS_PUSHBUTTON),
    NAMED(BS_DEFPUSHBUTTON),
    NAMED(BS_CHECKBOX),
    NAMED(BS_AUTOCHECKBOX),
    NAMED(BS_RADIOBUTTON),
    NAMED(BS_3STATE),
    NAMED(BS_AUTO3STATE),
    NAMED(BS_GROUPBOX),
    NAMED(BS_USERBUTTON),
    NAMED(BS_AUTORADIOBUTTON),
    NAMED(BS_OWNERDRAW),
    NAMED(BS_LEFTTEXT),
    // Edit fields.
    NAMED(ES_LEFT),
    NAMED(ES_CENTER),
    NAMED(ES_RIGHT),
    NAMED(ES_MULTILINE),
    NAMED(ES_UPPERCASE),
    NAMED(ES_LOWERCASE),
    NAMED(ES_PASSWORD),
    NAMED(ES_AUTOVSCROLL),
    NAMED(ES_AUTOHSCROLL),
    NAMED(ES_NOHIDESEL),
    NAMED(ES_OEMCONVERT),
    NAMED(ES_READONLY),
    NAMED(ES_WANTRETURN),
    // Static controls.
    NAMED(SS_LEFT),
    NAMED(SS_CENTER),
    NAMED(SS_RIGHT),
    NAMED(SS_ICON),
    NAMED(SS_BLACKRECT),
    NAMED(SS_GRAYRECT),
    NAMED(SS_WHITERECT),
    NAMED(SS_BLACKFRAME),
    NAMED(SS_GRAYFRAME),
    NAMED(SS_WHITEFRAME),
    NAMED(SS_SIMPLE),
    NAMED(SS_LEFTNOWORDWRAP),
    NAMED(SS_NOPREFIX),
    // List boxes.
    NAMED(LBS_NOTIFY),
    NAMED(LBS_SORT),
    NAMED(LBS_NOREDRAW),
    NAMED(LBS_MULTIPLESEL),
    NAMED(LBS_OWNERDRAWFIXED),
    NAMED(LBS_OWNERDRAWVARIABLE),
    NAMED(LBS_HASSTRINGS),
    NAMED(LBS_USETABSTOPS),
    NAMED(LBS_NOINTEGRALHEIGHT),
    NAMED(LBS_MULTICOLUMN),
    NAMED(LBS_WANTKEYBOARDINPUT),
    NAMED(LBS_EXTENDEDSEL),
    NAMED(LBS_DISABLENOSCROLL),
    NAMED(LBS_STANDARD),
    // Combo boxes.
    NAMED(CBS_SIMPLE),
    NAMED(CBS_DROPDOWN),
    NAMED(CBS_DROPDOWNLIST),
    NAMED(CBS_OWNERDRAWFIXED),
    NAMED(CBS_OWNERDRAWVARIABLE),
    NAMED(CBS_AUTOHSCROLL),
    NAMED(CBS_OEMCONVERT),
    NAMED(CBS_SORT),
    NAMED(CBS_HASSTRINGS),
    NAMED(CBS_NOINTEGRALHEIGHT),
    NAMED(CBS_DISABLENOSCROLL),
    // Scroll bars.
    NAMED(SBS_HORZ),
    NAMED(SBS_VERT),
    NAMED(SBS_TOPALIGN),
    NAMED(SBS_LEFTALIGN),
    NAMED(SBS_BOTTOMALIGN),
    NAMED(SBS_RIGHTALIGN),
    NAMED(SBS_SIZEBOX),
    // Virtual keys; the letters and digits are their characters' codes, F1 to F24 follow below.
    NAMED(VK_BACK),
    NAMED(VK_TAB),
    NAMED(VK_CLEAR),
    NAMED(VK_RETURN),
    NAMED(VK_SHIFT),
    NAMED(VK_CONTROL),
    NAMED(VK_MENU),
    NAMED(VK_PAUSE),
    NAMED(VK_CAPITAL),
    NAMED(VK_ESCAPE),
    NAMED(VK_SPACE),
    NAMED(VK_PRIOR),
    NAMED(VK_NEXT),
    NAMED(VK_END),
    NAMED(VK_HOME),
    NAMED(VK_LEFT),
    NAMED(VK_UP),
    NAMED(VK_RIGHT),
    NAMED(VK_DOWN),
    NAMED(VK_SELECT),
    NAMED(VK_PRINT),
    NAMED(VK_EXECUTE),
    NAMED(VK_SNAPSHOT),
    NAMED(VK_INSERT),
    NAMED(VK_DELETE),
    NAMED(VK_HELP),
    NAMED(VK_MULTIPLY),
    NAMED(VK_ADD),
    NAMED(VK_SEPARATOR),
    NAMED(VK_SUBTRACT),
    NAMED(VK_DECIMAL),
    NAMED(VK_DIVIDE),
    NAMED(VK_NUMLOCK),
    NAMED(VK_SCROLL),
};
#undef NAMED

// VK_F1 to VK_F24 and VK_NUMPAD0 to VK_NUMPAD9, which follow each other.
std::optional<uint32_t> numberedKey(std::string_view name) {
    // The whole name is compared: VK_F12 matches only at f = 12 and gives VK_F1 + 11, while VK_F01
    // and VK_F25 match nothing.
    for (int f = 1; f <= 24; ++f)
        if (name == "VK_F" + std::to_string(f)) return VK_F1 + f - 1;
    // This run starts at 0, so the digit is the offset itself: VK_NUMPAD7 gives VK_NUMPAD0 + 7.
    for (int pad = 0; pad <= 9; ++pad)
        if (name == "VK_NUMPAD" + std::to_string(pad)) return VK_NUMPAD0 + pad;
    return std::nullopt;
}

} // namespace

// Zero is a valid result, so test whether the optional holds a value, not whether the number is
// nonzero. Case matters: vk_tab is unknown.
std::optional<uint32_t> scriptConstant(std::string_view name) {
    auto found = std::find_if(std::begin(fixedConstants), std::end(fixedConstants),
                              [&](const NamedConstant& c) { return c.name == name; });
    if (found != std::end(fixedConstants)) return found->value;
    // No name is in both places, so the order only spares table names the strings numberedKey
    // builds.
    return numberedKey(name);
}

} // namespace rescomp
