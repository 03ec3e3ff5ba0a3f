// MENU statements: MENUITEM "text", id [options], MENUITEM SEPARATOR, and POPUP "text" [options] with its
// own block of items.
#include "tools/rescomp/encoders.h"
#include "tools/rescomp/script_parser.h"

namespace rescomp {
namespace {

struct MenuOption {
    const char* keyword;
    uint16_t flag;
};

// An option added here is accepted at once, but the list in the error message of parseMenuOptions
// has to be extended by hand.
constexpr MenuOption menuOptions[] = {
    {"CHECKED", MenuChecked},       {"GRAYED", MenuGrayed},   {"INACTIVE", MenuDisabled},
    {"MENUBARBREAK", MenuBarBreak}, {"MENUBREAK", MenuBreak}, {"HELP", MenuHelp},
};

} // namespace

void ScriptParser::parseMenu(const ResourceId& name, int line) {
    std::vector<MenuItem> items;
    if (!expectBlockStart("menu") || !parseMenuItems(items)) return;
    if (items.empty()) return error("menu " + name.describe() + " has no items", line);
    addResource(ResourceMenu, name, encodeMenu(items), line);
}

// Reads the items up to and including the END of their block and calls itself for a popup's block.
// On false, items may be half filled, and parseMenu then adds no resource.
bool ScriptParser::parseMenuItems(std::vector<MenuItem>& items) {
    while (ok() && !atBlockEnd()) {
        int line = lexer.peek().line;
        MenuItem item;
        if (acceptKeyword("MENUITEM")) {
            if (acceptKeyword("SEPARATOR")) {
                // A separator is the untouched default item: no flags, id 0 and an empty text.
                items.push_back(item);
                continue;
            }
            if (!expectText(item.text, "the item's text") || !expectPunctuation(',', "after the item's text"))
                return false;
            std::optional<uint16_t> id = parseId("command id");
            if (!id || !parseMenuOptions(item)) return false;
            item.id = *id;
        } else if (acceptKeyword("POPUP")) {
            item.popup = true;
            if (!expectText(item.text, "the popup's text") || !parseMenuOptions(item) ||
                !expectBlockStart("popup's items") || !parseMenuItems(item.items))
                return false;
            // The encoder marks the end of a level on its last item, so an empty level would have
            // nothing to carry the mark.
            if (item.items.empty()) {
                error("the popup \"" + item.text + "\" has no items", line);
                return false;
            }
        } else {
            error("expected MENUITEM, POPUP or END in the menu, found " + describe(lexer.peek()));
            return false;
        }
        items.push_back(std::move(item));
    }
    // atBlockEnd also returns true when the script runs out, so ok() tells a closed block from a
    // missing END.
    return ok();
}

// Options follow the id (or a popup's text), separated by commas or blanks.
bool ScriptParser::parseMenuOptions(MenuItem& item) {
    // Each pass takes an optional comma and one keyword, so "CHECKED, GRAYED" and "CHECKED GRAYED"
    // both set two flags. Another token ends the list and is left for the caller, unless a comma
    // came before it.
    while (true) {
        bool comma = acceptPunctuation(',');
        const MenuOption* option = nullptr;
        for (const MenuOption& o : menuOptions)
            if (lexer.peek().isKeyword(o.keyword)) option = &o;
        if (!option) {
            if (comma)
                error("expected a menu option (CHECKED, GRAYED, INACTIVE, MENUBARBREAK, MENUBREAK, HELP), "
                      "found " +
                      describe(lexer.peek()));
            return ok();
        }
        lexer.next();
        item.flags |= option->flag;
    }
}

} // namespace rescomp
