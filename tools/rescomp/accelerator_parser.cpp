// ACCELERATORS statements: entries of event, command id and options. The event is a character in quotes
// ("a", or "^A" for Ctrl+A as a character), or a key code (a number or a VK_ name) with VIRTKEY.
#include <cctype>

#include "tools/rescomp/encoders.h"
#include "tools/rescomp/script_parser.h"

namespace rescomp {
namespace {

// Lies outside the Accel bits of the binary form, so it can share the flags byte until it is
// masked off.
constexpr uint8_t AccelAscii = 0x40; // the ASCII option while parsing; not part of the binary form

struct AcceleratorOption {
    const char* keyword;
    uint8_t flag;
};

constexpr AcceleratorOption acceleratorOptions[] = {
    {"VIRTKEY", AccelVirtualKey}, {"ASCII", AccelAscii},     {"NOINVERT", AccelNoInvert},
    {"SHIFT", AccelShift},        {"CONTROL", AccelControl}, {"ALT", AccelAlt},
};

} // namespace

// Entries are collected first and encoded together, since the encoder must know which is last.
// addResource is reached only when every entry parsed, so a faulty table adds nothing.
void ScriptParser::parseAccelerators(const ResourceId& name, int line) {
    std::vector<Accelerator> table;
    if (!expectBlockStart("accelerator table")) return;
    while (ok() && !atBlockEnd()) {
        Accelerator entry;
        if (!parseAccelerator(entry)) return;
        table.push_back(entry);
    }
    if (!ok()) return;
    if (table.empty()) return error("accelerator table " + name.describe() + " has no entries", line);
    addResource(ResourceAccelerator, name, encodeAccelerators(table), line);
}

// Reads event, id and options in that order, and works out entry.key only at the end, because a
// quoted character means a character code or a key code depending on a VIRTKEY that comes later.
bool ScriptParser::parseAccelerator(Accelerator& entry) {
    int line = lexer.peek().line;
    std::string character;
    std::optional<int64_t> code;
    if (lexer.peek().kind == TokenKind::Text) {
        character = lexer.next().text;
        bool control = character.size() == 2 && character[0] == '^' &&
                       std::isalpha(static_cast<unsigned char>(character[1]));
        if (character.size() != 1 && !control) {
            error("an accelerator's event is one character, or ^ and a letter, in quotes", line);
            return false;
        }
    } else {
        code = parseRanged("key code", 1, 255);
        if (!code) return false;
    }
    if (!expectPunctuation(',', "after the accelerator's event")) return false;
    std::optional<uint16_t> id = parseId("command id");
    if (!id) return false;
    entry.id = *id;

    uint8_t flags = 0;
    while (acceptPunctuation(',')) {
        const AcceleratorOption* option = nullptr;
        // The loop only peeks; the token is consumed after a match, so the error message can still
        // describe it. A repeated option sets its bit again without effect.
        for (const AcceleratorOption& o : acceleratorOptions)
            if (lexer.peek().isKeyword(o.keyword)) option = &o;
        if (!option) {
            error("expected an accelerator option (VIRTKEY, ASCII, NOINVERT, SHIFT, CONTROL, ALT), found " +
                  describe(lexer.peek()));
            return false;
        }
        lexer.next();
        flags |= option->flag;
    }

    bool virtualKey = flags & AccelVirtualKey;
    if (virtualKey && (flags & AccelAscii)) {
        error("an accelerator is either VIRTKEY or ASCII", line);
        return false;
    }
    // ALT and NOINVERT pass without VIRTKEY.
    if (!virtualKey && (flags & (AccelShift | AccelControl))) {
        error("SHIFT and CONTROL apply to VIRTKEY accelerators only", line);
        return false;
    }
    if (code) {
        entry.key = static_cast<uint16_t>(*code);
    } else if (character[0] == '^') {
        if (virtualKey) {
            error("\"^" + character.substr(1) + "\" is a control character; write \"" + character.substr(1) +
                      "\", VIRTKEY, CONTROL for the key",
                  line);
            return false;
        }
        // The low five bits of the capital letter are its control code: ^c becomes 'C', 0x43, and
        // then 3.
        entry.key = static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(character[1])) & 0x1F);
    } else if (virtualKey) {
        // A letter's or digit's key code is its capital character; anything else needs its VK_ name.
        unsigned char c = static_cast<unsigned char>(character[0]);
        if (!std::isalnum(c)) {
            error("\"" + character + "\" is no key of its own; use its VK_ name with VIRTKEY", line);
            return false;
        }
        // "a" with VIRTKEY gives 0x41, the same key as "A"; SHIFT has to be asked for as an
        // option.
        entry.key = static_cast<uint16_t>(std::toupper(c));
    } else {
        // Where char is signed, the cast keeps a byte such as 0xE9 at 0x00E9 instead of
        // sign-extending it to 0xFFE9.
        entry.key = static_cast<unsigned char>(character[0]);
    }
    // ASCII only served the conflict check above; its bit is removed because the encoder would
    // write it out.
    entry.flags = flags & ~AccelAscii;
    return true;
}

} // namespace rescomp
