/*
 * Compiles a script by recursive descent over the lexer's tokens. parse() runs parseStatement()
 * until the tokens end or an error is reported; each statement either changes the parser's state,
 * as #define does, or encodes a resource and appends it to result. Strings are the exception: they
 * gather in one map over all string tables and are encoded in blocks at the end, since several
 * tables may fill one block. The expect and accept helpers consume a token only when it matches,
 * and parse functions that return an optional give none after an error, which callers pass on by
 * returning.
 */
#include "tools/rescomp/script_parser.h"

#include <strings.h>

#include "tools/rescomp/encoders.h"
#include "tools/rescomp/script_symbols.h"
#include "tools/rescomp/xpm_reader.h"

namespace rescomp {
namespace {

// A number matches only a number and a name only a name, ignoring case: "About" equals "ABOUT",
// but 5 does not equal the name "5".
bool sameName(const ResourceId& a, const ResourceId& b) {
    if (a.name.empty() || b.name.empty()) return a.name.empty() && b.name.empty() && a.number == b.number;
    return strcasecmp(a.name.c_str(), b.name.c_str()) == 0;
}

// Keeps the slash, so that a file name can simply be appended: "res/app.rc" gives "res/". A path
// without a slash gives an empty folder, which leaves the appended name as it is.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const char* typeName(uint16_t type) {
    switch (type) {
    case ResourceBitmap:
        return "bitmap";
    case ResourceMenu:
        return "menu";
    case ResourceDialog:
        return "dialog";
    case ResourceAccelerator:
        return "accelerator table";
    case ResourceGroupIcon:
        return "icon";
    default:
        return "resource";
    }
}

} // namespace

CompiledScript compileScript(std::string_view source, const std::string& scriptPath,
                             const FileReader& readFile, Diagnostics& diagnostics) {
    return ScriptParser(source, scriptPath, readFile, diagnostics).parse();
}

ScriptParser::ScriptParser(std::string_view source, const std::string& scriptPath, const FileReader& readFile,
                           Diagnostics& diagnostics)
    : lexer(source, scriptPath, diagnostics), scriptPath(scriptPath), readFile(readFile),
      diagnostics(diagnostics) {}

// The lexer scans its first token when it is constructed, so an error may be there before the
// first statement; hence ok() is asked before each one.
CompiledScript ScriptParser::parse() {
    while (ok() && lexer.peek().kind != TokenKind::End)
        parseStatement();
    if (!ok()) return {};
    // String ids n share the block n / 16 + 1.
    std::map<uint16_t, std::array<std::string, 16>> blocks;
    // Id 35 goes to block 35 / 16 + 1 = 3, slot 35 % 16 = 3. Slots without a string stay empty,
    // which the encoder writes as absent.
    for (const auto& [id, text] : strings)
        blocks[id / 16 + 1][id % 16] = text;
    // Blocks come out in rising order and once each, as they are map keys, so they need no
    // duplicate check by addResource().
    for (const auto& [block, texts] : blocks)
        result.resources.push_back(CompiledResource{ResourceId{ResourceString, {}}, ResourceId{block, {}},
                                                    encodeStringBlock(texts)});
    // result is a member, not a local variable, so without the move the return would copy all
    // resource data.
    return std::move(result);
}

// ---- Statements ----

void ScriptParser::parseStatement() {
    if (lexer.peek().kind == TokenKind::Directive) {
        parseDirective();
        return;
    }
    // Tested before the name is read, because this statement has none; an unquoted STRINGTABLE can
    // therefore not name a resource.
    if (acceptKeyword("STRINGTABLE")) {
        parseStringTable();
        return;
    }
    int line = lexer.peek().line;
    std::optional<ResourceId> name = parseResourceName();
    if (!name) return;
    // Refers to the token at hand. A keyword that does not match consumes nothing, so in the error
    // branches below this is still the token that was not understood.
    const Token& type = lexer.peek();
    if (acceptKeyword("DIALOG"))
        parseDialog(*name, line);
    else if (acceptKeyword("MENU"))
        parseMenu(*name, line);
    else if (acceptKeyword("ACCELERATORS"))
        parseAccelerators(*name, line);
    else if (acceptKeyword("BITMAP"))
        parsePicture(ResourceBitmap, *name, line);
    else if (acceptKeyword("ICON"))
        parsePicture(ResourceGroupIcon, *name, line);
    else if (type.kind == TokenKind::Name)
        error("unknown resource type '" + type.text +
              "' (DIALOG, MENU, ACCELERATORS, BITMAP, ICON or STRINGTABLE)");
    else
        error("expected a resource type after the name " + name->describe() + ", found " + describe(type));
}

std::optional<ResourceId> ScriptParser::parseResourceName() {
    Token token = lexer.next();
    if (token.kind == TokenKind::Number) {
        if (token.number == 0 || token.number > 0xFFFF) {
            error("a resource number must be from 1 to 65535", token.line);
            return std::nullopt;
        }
        return ResourceId{static_cast<uint16_t>(token.number), {}};
    }
    if (token.kind == TokenKind::Name) {
        // With '#define ABOUT 12' the statement 'ABOUT DIALOG' makes dialog 12, the same as '12
        // DIALOG'; a name without a definition stays a name.
        auto defined = definedNames.find(token.text);
        if (defined == definedNames.end()) return ResourceId{0, token.text};
        // Defined values may be negative or take up to 32 bits, so the range must be checked
        // before the cast to 16 bits.
        if (defined->second < 1 || defined->second > 0xFFFF) {
            error("a resource number must be from 1 to 65535; " + token.text + " is " +
                      std::to_string(defined->second),
                  token.line);
            return std::nullopt;
        }
        return ResourceId{static_cast<uint16_t>(defined->second), {}};
    }
    if (token.kind == TokenKind::Text && !token.text.empty()) return ResourceId{0, token.text};
    error("expected a resource name or number, found " + describe(token), token.line);
    return std::nullopt;
}

// A name may be used again for another type, but only once within a type. On a duplicate nothing
// is added and the first resource stays.
void ScriptParser::addResource(uint16_t type, ResourceId name, std::vector<uint8_t> data, int line) {
    for (const CompiledResource& r : result.resources)
        if (r.type.number == type && sameName(r.name, name)) {
            error(std::string("duplicate ") + typeName(type) + " " + name.describe(), line);
            return;
        }
    result.resources.push_back(CompiledResource{ResourceId{type, {}}, std::move(name), std::move(data)});
}

void ScriptParser::parseStringTable() {
    if (!expectBlockStart("STRINGTABLE")) return;
    while (ok() && !atBlockEnd()) {
        int line = lexer.peek().line;
        std::optional<uint16_t> id = parseId("string id");
        if (!id) return;
        // The comma between id and text is optional.
        acceptPunctuation(',');
        std::string text;
        if (!expectText(text, "the string's text")) return;
        // The map spans all string tables of the script, so an id repeated in a later table is
        // found as well.
        if (strings.count(*id)) return error("duplicate string id " + std::to_string(*id), line);
        // An empty text would be encoded exactly like an absent one.
        if (text.empty())
            return error("string " + std::to_string(*id) + " is empty; leave the id out instead", line);
        // The encoded length is a single byte. The lexer has converted the text to Windows-1252,
        // so size() counts characters.
        if (text.size() > 255)
            return error("string " + std::to_string(*id) + " is longer than 255 characters", line);
        strings[*id] = std::move(text);
    }
}

void ScriptParser::parsePicture(uint16_t type, const ResourceId& name, int line) {
    std::string file;
    if (!expectText(file, "the picture's file name")) return;
    // Relative to the script's folder even when the statement stands in an included file, unlike
    // the paths of #include.
    std::string path = !file.empty() && file[0] == '/' ? file : folderOf(scriptPath) + file;
    std::optional<std::string> content = readFile(path);
    if (!content) return error("cannot read the picture '" + path + "'", line);
    result.filesRead.push_back(path);
    std::optional<Picture> picture = readXpm(*content, path, diagnostics);
    if (!picture) return;
    // encodeBitmap() requires a picture without transparent pixels. One transparent palette entry
    // is enough to refuse the picture, whether or not a pixel uses it.
    if (type == ResourceBitmap) {
        for (bool clear : picture->transparent)
            if (clear)
                return error("the bitmap '" + path + "' has transparent pixels (None); only icons may", line);
        addResource(ResourceBitmap, name, encodeBitmap(*picture), line);
        return;
    }
    if (picture->width > 256 || picture->height > 256)
        return error("the icon '" + path + "' is larger than 256 x 256", line);
    // The image is encoded before its group because the group's directory entry records the
    // image's size in bytes.
    std::vector<uint8_t> image = encodeIconImage(*picture);
    // An icon becomes two resources: the group under the script's name, and the image under a
    // number counted up here. The same number must go into both, as it is how the group refers to
    // its image.
    uint16_t number = ++iconImages;
    std::vector<uint8_t> group = encodeIconGroup(*picture, number, static_cast<uint32_t>(image.size()));
    addResource(ResourceGroupIcon, name, std::move(group), line);
    // When addResource() has refused the group as a duplicate, its image is left out too.
    if (ok())
        result.resources.push_back(
            CompiledResource{ResourceId{ResourceIcon, {}}, ResourceId{number, {}}, std::move(image)});
}

// ---- Preprocessor lines ----

// Included files are read the way the C preprocessor reads them, so that one header of #define lines serves
// the script and the program's code: the files may hold #define, #include and #pragma once lines, comments
// and anything a script holds. A name defined stands for its value wherever a number may stand, and for
// the resource number where a resource's name stands.
void ScriptParser::parseDirective() {
    // Taken before next(), which scans one token further: if the directive is the last token of an
    // included file, the lexer is already back in the outer file afterwards, and errors would name
    // the wrong one.
    std::string file = lexer.file();
    Token directive = lexer.next();
    if (directive.text == "include") return parseInclude(file, directive.line);
    if (directive.text == "define") return parseDefine(file, directive.line);
    if (directive.text == "pragma" && lexer.peek().isKeyword("once") && !lexer.peek().startsLine) {
        lexer.next(); // a file is read again when included again; its definitions agree with themselves
        if (!atLineEnd()) error("unexpected " + describe(lexer.peek()) + " after #pragma once");
        return;
    }
    if (directive.text == "pragma") return errorAt(file, directive.line, "the only #pragma is #pragma once");
    errorAt(file, directive.line,
            "unknown preprocessor line '#" + directive.text + "' (#include, #define or #pragma once)");
}

void ScriptParser::parseInclude(const std::string& includingFile, int line) {
    constexpr size_t deepestInclude = 16;
    const Token& name = lexer.peek();
    // The name is only looked at, not consumed, because lexer.include() must find it as the
    // current token. It is a reference into the lexer, so path is built from it before include()
    // replaces the token.
    if (name.kind != TokenKind::Text || name.startsLine || name.text.empty())
        return errorAt(includingFile, line, "expected the file to include in quotes after #include");
    std::string path = name.text[0] == '/' ? name.text : folderOf(includingFile) + name.text;
    // Paths are compared as spelled; a circle of includes whose paths keep changing their spelling
    // ends at the depth limit below.
    if (lexer.isReading(path)) return errorAt(includingFile, line, "'" + path + "' includes itself");
    // With 16 included files open, a seventeenth is refused.
    if (lexer.includeDepth() >= deepestInclude)
        return errorAt(includingFile, line,
                       "included files nest deeper than " + std::to_string(deepestInclude));
    std::optional<std::string> content = readFile(path);
    if (!content) return errorAt(includingFile, line, "cannot read the included file '" + path + "'");
    result.filesRead.push_back(path);
    if (!lexer.include(std::move(*content), path))
        errorAt(includingFile, line, "unexpected text after the included file's name");
}

void ScriptParser::parseDefine(const std::string& file, int line) {
    if (lexer.peek().kind != TokenKind::Name || lexer.peek().startsLine)
        return errorAt(file, line, "expected a name after #define");
    std::string name = lexer.next().text;
    // parseTerm() looks up defined names before the platform's constants, so a definition accepted
    // here would hide the constant.
    if (scriptConstant(name))
        return errorAt(file, line, "#define " + name + ": the name is the platform's own");
    if (atLineEnd()) return errorAt(file, line, "#define " + name + " without a value");
    // A nonzero defineLine makes parseExpression() and parseTerm() stop at the end of the line. It
    // is reset right after the expression, before any return, so that later statements may span
    // lines again.
    defineFile = file;
    defineLine = line;
    // The value is computed now, not kept as text: after '#define BASE 100', '#define NEXT BASE +
    // 1' stores 101, and BASE must already be defined.
    std::optional<int64_t> value = parseExpression();
    defineLine = 0;
    if (!value) return;
    if (!atLineEnd()) return error("unexpected " + describe(lexer.peek()) + " after the value of " + name);
    // emplace() leaves an existing entry alone. Defining a name again with an equal value is
    // accepted, which lets a header be included twice.
    auto [defined, added] = definedNames.emplace(name, *value);
    if (!added && defined->second != *value)
        errorAt(file, line,
                name + " is defined twice, as " + std::to_string(defined->second) + " and " +
                    std::to_string(*value));
}

// Line ends are not tokens, so the end shows only in the token that follows. This also holds for
// the last line of an included file, where that token comes from the outer file.
bool ScriptParser::atLineEnd() const {
    return lexer.peek().kind == TokenKind::End || lexer.peek().startsLine;
}

// ---- Tokens and expressions ----

void ScriptParser::error(const std::string& message, int line) {
    // A line of 0 stands for the line of the token at hand.
    errorAt(lexer.file(), line ? line : lexer.peek().line, message);
}

void ScriptParser::errorAt(const std::string& file, int line, const std::string& message) {
    // Only the first error is kept. After it the parser may stop in the middle of a statement, and
    // a failed lexer gives End tokens, so further messages would only be consequences.
    if (ok()) diagnostics.error(file, line, message);
}

std::string ScriptParser::describe(const Token& token) const {
    switch (token.kind) {
    case TokenKind::End:
        return "the end of the script";
    case TokenKind::Name:
        return "'" + token.text + "'";
    case TokenKind::Number:
        return "the number " + std::to_string(token.number);
    case TokenKind::Text:
        return "the text \"" + token.text + "\"";
    case TokenKind::Punctuation:
        return "'" + token.text + "'";
    case TokenKind::Directive:
        return "'#" + token.text + "'";
    }
    return {};
}

bool ScriptParser::expectPunctuation(char c, const char* context) {
    if (acceptPunctuation(c)) return true;
    error(std::string("expected '") + c + "' " + context + ", found " + describe(lexer.peek()));
    return false;
}

bool ScriptParser::acceptPunctuation(char c) {
    if (!lexer.peek().is(c)) return false;
    lexer.next();
    return true;
}

// Consuming nothing on a mismatch is what lets callers try one keyword after another.
bool ScriptParser::acceptKeyword(std::string_view keyword) {
    if (!lexer.peek().isKeyword(keyword)) return false;
    lexer.next();
    return true;
}

bool ScriptParser::expectText(std::string& text, const char* what) {
    if (lexer.peek().kind != TokenKind::Text) {
        error(std::string("expected ") + what + " in quotes, found " + describe(lexer.peek()));
        return false;
    }
    text = lexer.next().text;
    return true;
}

bool ScriptParser::expectBlockStart(const char* context) {
    if (acceptKeyword("BEGIN") || acceptPunctuation('{')) return true;
    error(std::string("expected BEGIN to open the ") + context + ", found " + describe(lexer.peek()));
    return false;
}

// Consumes the END, so callers must not expect it again after their loop. A script that ends too
// early also counts as a block end, after the error, so that the loop stops.
bool ScriptParser::atBlockEnd() {
    if (acceptKeyword("END") || acceptPunctuation('}')) return true;
    if (lexer.peek().kind == TokenKind::End) {
        error("the script ends before the END of this block");
        return true;
    }
    return false;
}

// The operators have equal rank and apply from left to right: 4 | 1 + 2 is 5 + 2 = 7.
std::optional<int64_t> ScriptParser::parseExpression() {
    std::optional<int64_t> value = parseTerm();
    // Without the line test, a '-' or '|' that begins the line after a #define would be drawn into
    // its value.
    while (value && !(defineLine && atLineEnd())) {
        if (acceptPunctuation('|')) {
            std::optional<int64_t> right = parseTerm();
            if (!right) return std::nullopt;
            // Both sides are cut to 32 unsigned bits first, so a negative operand gives its bit
            // pattern: -1 | 0 is 4294967295.
            value = static_cast<int64_t>(static_cast<uint32_t>(*value) | static_cast<uint32_t>(*right));
        } else if (lexer.peek().is('+') || lexer.peek().is('-')) {
            bool minus = lexer.next().is('-');
            std::optional<int64_t> right = parseTerm();
            if (!right) return std::nullopt;
            value = minus ? *value - *right : *value + *right;
        } else {
            break;
        }
        // The range covers signed and unsigned 32-bit values. Checking after each operator keeps
        // the running value small enough that the next 64-bit addition cannot overflow.
        if (*value < -0x80000000LL || *value > 0xFFFFFFFFLL) {
            error("the value does not fit in 32 bits");
            return std::nullopt;
        }
    }
    return value;
}

std::optional<int64_t> ScriptParser::parseTerm() {
    // Tested before next(), so the first token of the following line is not consumed. The error
    // uses the place of the #define because the token at hand may already belong to another file.
    if (defineLine && atLineEnd()) {
        errorAt(defineFile, defineLine, "expected a number before the end of the #define line");
        return std::nullopt;
    }
    Token token = lexer.next();
    if (token.is('-')) {
        // The sign applies to the next term only: -2 + 5 is 3, while -(2 + 5) is -7.
        std::optional<int64_t> value = parseTerm();
        return value ? std::optional<int64_t>(-*value) : std::nullopt;
    }
    if (token.is('(')) {
        std::optional<int64_t> value = parseExpression();
        if (!value || !expectPunctuation(')', "to close the parenthesis")) return std::nullopt;
        return value;
    }
    if (token.kind == TokenKind::Number) return token.number;
    if (token.kind == TokenKind::Name) {
        if (auto defined = definedNames.find(token.text); defined != definedNames.end())
            return defined->second;
        if (std::optional<uint32_t> value = scriptConstant(token.text)) return *value;
        error("unknown name '" + token.text + "'", token.line);
        return std::nullopt;
    }
    error("expected a number, found " + describe(token), token.line);
    return std::nullopt;
}

std::optional<int64_t> ScriptParser::parseRanged(const char* what, int64_t low, int64_t high) {
    // Noted before parsing, since afterwards the token at hand is the one behind the value and may
    // stand on a later line.
    int line = lexer.peek().line;
    std::optional<int64_t> value = parseExpression();
    if (value && (*value < low || *value > high)) {
        error(std::string("the ") + what + " " + std::to_string(*value) + " is out of range (" +
                  std::to_string(low) + " to " + std::to_string(high) + ")",
              line);
        return std::nullopt;
    }
    return value;
}

std::optional<int16_t> ScriptParser::parseCoordinate(const char* what) {
    std::optional<int64_t> value = parseRanged(what, -32768, 32767);
    return value ? std::optional<int16_t>(static_cast<int16_t>(*value)) : std::nullopt;
}

// Ids are words; -1 is the classic id of items that are never addressed (0xFFFF).
std::optional<uint16_t> ScriptParser::parseId(const char* what) {
    // The cast turns -1 into 65535, so both spellings give the same id and clash as string ids.
    std::optional<int64_t> value = parseRanged(what, -1, 65535);
    return value ? std::optional<uint16_t>(static_cast<uint16_t>(*value)) : std::nullopt;
}

std::optional<uint32_t> ScriptParser::parseStyle(uint32_t initial) {
    uint32_t style = initial;
    do {
        bool clear = acceptKeyword("NOT");
        // Reads a term, not an expression, which would take the '|' itself and then meet NOT as an
        // unknown name. Starting from 5, 'NOT 1 | 8' gives 4 and then 12.
        std::optional<int64_t> term = parseTerm();
        if (!term) return std::nullopt;
        uint32_t bits = static_cast<uint32_t>(*term);
        style = clear ? style & ~bits : style | bits;
    } while (acceptPunctuation('|'));
    return style;
}

} // namespace rescomp
