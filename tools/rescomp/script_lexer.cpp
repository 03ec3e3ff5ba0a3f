/*
 * Turns the script into tokens with one token of lookahead: current is the next token to hand out,
 * and next() returns it and scans the one behind it. scan() skips blanks, goes back to the
 * including file when an included one runs out, and lets scanToken() choose a scanner by the first
 * character. position, line and fileName belong to the text being read, and include() saves them
 * on outer. A failing scanner reports through fail(), which moves to the end of all input, so the
 * parser sees End tokens from then on.
 */
#include "tools/rescomp/script_lexer.h"

#include <cctype>
#include <cstdio>
#include <strings.h>

#include "platform/api/windows1252.h"

namespace rescomp {

// The sizes are compared first, which keeps strncasecmp within the bytes both sides own; a
// string_view need not end in a NUL.
bool Token::isKeyword(std::string_view keyword) const {
    return kind == TokenKind::Name && text.size() == keyword.size() &&
           strncasecmp(text.c_str(), keyword.data(), keyword.size()) == 0;
}

ScriptLexer::ScriptLexer(std::string_view source, std::string file, Diagnostics& diagnostics)
    : source(source), fileName(std::move(file)), diagnostics(diagnostics) {
    // The first token is scanned here so that peek() works at once. It happens in the body because
    // scan() also uses outer, which is declared behind current and so is constructed later.
    current = scan();
}

Token ScriptLexer::next() {
    Token token = std::move(current);
    // End stays the current token, so calling next() past the end goes on returning it.
    current = token.kind == TokenKind::End ? token : scan();
    return token;
}

// Must be called while the file name is still the current token: position then stands right behind
// the name, which the check for trailing text and the saved Reading both rely on.
bool ScriptLexer::include(std::string text, std::string file) {
    if (!onlyBlanksToLineEnd()) return false;
    outer.push_back(Reading{source, std::move(fileName), position, line, lastTokenLine});
    // A deque leaves its elements in place when it grows at the end, so the views held in outer
    // stay valid.
    source = includedTexts.emplace_back(std::move(text));
    fileName = std::move(file);
    position = 0;
    line = 1;
    // No line has the number 0, so the file's first token counts as starting its line and may be a
    // '#'.
    lastTokenLine = 0;
    current = scan();
    return true;
}

bool ScriptLexer::onlyBlanksToLineEnd() const {
    size_t at = position;
    while (at < source.size() && (source[at] == ' ' || source[at] == '\t' || source[at] == '\r'))
        ++at;
    return at == source.size() || source[at] == '\n' || source.substr(at, 2) == "//";
}

bool ScriptLexer::isReading(const std::string& file) const {
    if (file == fileName) return true;
    for (const Reading& reading : outer)
        if (reading.fileName == file) return true;
    return false;
}

// Dropping the outer readings as well keeps scan() from resuming an including file. The returned
// token has the default kind End.
Token ScriptLexer::fail(const std::string& message) {
    diagnostics.error(fileName, line, message);
    position = source.size();
    outer.clear();
    Token end;
    end.line = line;
    return end;
}

void ScriptLexer::skipBlanksAndComments() {
    while (position < source.size()) {
        char c = source[position];
        if (c == '\n') {
            ++line;
            ++position;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++position;
        } else if (source.substr(position, 2) == "//") {
            while (position < source.size() && source[position] != '\n')
                ++position;
        } else if (source.substr(position, 2) == "/*") {
            size_t end = source.find("*/", position + 2);
            size_t stop = end == std::string_view::npos ? source.size() : end + 2;
            // Line breaks inside the comment are counted, so later errors name the right line and
            // a token behind a comment that spans lines counts as starting its line.
            for (size_t i = position; i < stop; ++i)
                line += source[i] == '\n';
            position = stop;
        } else {
            return;
        }
    }
}

Token ScriptLexer::scan() {
    skipBlanksAndComments();
    // A loop, since an include may be the last thing in its own file, and several files then end
    // at once.
    while (position >= source.size() && !outer.empty()) {
        Reading reading = std::move(outer.back());
        outer.pop_back();
        source = reading.source;
        fileName = std::move(reading.fileName);
        position = reading.position;
        line = reading.line;
        lastTokenLine = reading.lastTokenLine;
        skipBlanksAndComments();
    }
    bool startsLine = line != lastTokenLine;
    lastTokenLine = line;
    Token token = scanToken(startsLine);
    token.startsLine = startsLine;
    return token;
}

Token ScriptLexer::scanToken(bool startsLine) {
    Token token;
    token.line = line;
    if (position >= source.size()) return token;
    // Unsigned, because the ctype functions are undefined for the negative values a plain char may
    // give for bytes from 0x80.
    unsigned char c = source[position];
    if (std::isdigit(c)) return scanNumber();
    if (c == '"') return scanText();
    if (c == '#') return startsLine ? scanDirective() : fail("a preprocessor line must begin with its '#'");
    if (std::isalpha(c) || c == '_') {
        size_t start = position;
        while (position < source.size() &&
               (std::isalnum(static_cast<unsigned char>(source[position])) || source[position] == '_'))
            ++position;
        token.kind = TokenKind::Name;
        token.text = source.substr(start, position - start);
        return token;
    }
    // A minus is a token of its own, so -1 arrives as '-' and 1, and the parser applies the sign.
    if (std::string_view(",|(){}+-").find(static_cast<char>(c)) != std::string_view::npos) {
        ++position;
        token.kind = TokenKind::Punctuation;
        token.text = std::string(1, static_cast<char>(c));
        return token;
    }
    if (std::isprint(c)) return fail(std::string("unexpected character '") + static_cast<char>(c) + "'");
    return fail("unexpected byte " + std::to_string(c));
}

// '#' and the word after it, blanks between allowed as in C: "define", "include", "pragma".
Token ScriptLexer::scanDirective() {
    Token token;
    token.kind = TokenKind::Directive;
    token.line = line;
    ++position; // the '#'
    while (position < source.size() && (source[position] == ' ' || source[position] == '\t'))
        ++position;
    size_t start = position;
    while (position < source.size() && std::isalpha(static_cast<unsigned char>(source[position])))
        ++position;
    if (position == start) return fail("expected a preprocessor word (define, include, pragma) after '#'");
    token.text = source.substr(start, position - start);
    return token;
}

Token ScriptLexer::scanNumber() {
    Token token;
    token.kind = TokenKind::Number;
    token.line = line;
    int base = 10;
    if (source.substr(position, 2) == "0x" || source.substr(position, 2) == "0X") {
        base = 16;
        position += 2;
    }
    size_t digits = 0;
    uint64_t value = 0;
    // Hexadecimal digits are taken in decimal numbers too, so that 12a is reported as a bad digit.
    while (position < source.size() && std::isxdigit(static_cast<unsigned char>(source[position]))) {
        char d = source[position];
        int digit = std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : std::tolower(d) - 'a' + 10;
        if (digit >= base) return fail("bad digit '" + std::string(1, d) + "' in a decimal number");
        value = value * base + digit;
        // Checked after each digit: value is at most 0xFFFFFFFF before the next step, so times 16
        // plus 15 stays far below the 64-bit limit.
        if (value > 0xFFFFFFFFu) return fail("number too large (at most 32 bits)");
        ++digits;
        ++position;
    }
    if (digits == 0) return fail("hexadecimal number without digits");
    // Suffixes are dropped, so a header's 10UL reads as 10.
    while (position < source.size() &&
           std::string_view("lLuU").find(source[position]) != std::string_view::npos)
        ++position;
    if (position < source.size() &&
        (std::isalnum(static_cast<unsigned char>(source[position])) || source[position] == '_'))
        return fail("bad character '" + std::string(1, source[position]) + "' after a number");
    token.number = static_cast<uint32_t>(value);
    return token;
}

Token ScriptLexer::scanText() {
    Token token;
    token.kind = TokenKind::Text;
    token.line = line;
    ++position; // the opening quote
    while (true) {
        if (position >= source.size() || source[position] == '\n')
            return fail("text not closed by '\"' on its line");
        char c = source[position];
        if (c == '"') {
            ++position;
            if (position < source.size() && source[position] == '"') { // "" stands for one quote
                token.text += '"';
                ++position;
                continue;
            }
            return token;
        }
        if (c == '\\') {
            // fail() has already moved to the end, so a default End token is the right thing to
            // return.
            if (!scanEscape(token.text)) return Token{};
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            if (!scanUtf8(token.text)) return Token{};
        } else {
            token.text += c;
            ++position;
        }
    }
}

bool ScriptLexer::scanEscape(std::string& text) {
    ++position; // the backslash
    if (position >= source.size()) {
        fail("text not closed by '\"' on its line");
        return false;
    }
    char c = source[position++];
    switch (c) {
    case 'n':
        text += '\n';
        return true;
    case 't':
        text += '\t';
        return true;
    case 'r':
        text += '\r';
        return true;
    case 'a': // right-aligns the rest of a menu text, as in the classic scripts
        text += '\b';
        return true;
    case '\\':
    case '"':
        text += c;
        return true;
    case 'x': {
        int value = 0, digits = 0;
        // Takes two digits at most: \x414 gives the byte 0x41 and then the character 4.
        while (digits < 2 && position < source.size() &&
               std::isxdigit(static_cast<unsigned char>(source[position]))) {
            char d = source[position++];
            value = value * 16 +
                    (std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : std::tolower(d) - 'a' + 10);
            ++digits;
        }
        if (digits == 0) {
            fail("\\x without hexadecimal digits");
            return false;
        }
        text += static_cast<char>(value);
        return true;
    }
    default:
        if (c >= '0' && c <= '7') {
            // The first digit is already taken, hence the count from 1. \101 gives 64 + 0 + 1 =
            // 65; \400 gives 256, which does not fit a byte.
            int value = c - '0';
            for (int digits = 1;
                 digits < 3 && position < source.size() && source[position] >= '0' && source[position] <= '7';
                 ++digits)
                value = value * 8 + (source[position++] - '0');
            if (value > 0xFF) {
                fail("octal escape above \\377");
                return false;
            }
            text += static_cast<char>(value);
            return true;
        }
        fail(std::string("unknown escape '\\") + c + "'");
        return false;
    }
}

bool ScriptLexer::scanUtf8(std::string& text) {
    unsigned char lead = source[position];
    int length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // Leads from 0xF8 come out of the line above with length 3 and are turned down here. Bytes
    // 0x80 to 0xC1 already have length 0.
    if (lead >= 0xF8) length = 0;
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for length 2, 3 or 4. E2 82 AC
    // gives 2, then 0x82, then 0x20AC, the euro sign.
    uint32_t codePoint = lead & (0x7F >> length);
    bool valid = length != 0 && position + length <= source.size();
    for (int i = 1; valid && i < length; ++i) {
        unsigned char c = source[position + i];
        valid = (c & 0xC0) == 0x80;
        codePoint = (codePoint << 6) | (c & 0x3F);
    }
    constexpr uint32_t smallestOfLength[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects a character written in more bytes than it needs: E0 80 80 decodes to 0, below the
    // 0x800 where three bytes begin.
    valid = valid && codePoint >= smallestOfLength[length] && codePoint <= 0x10FFFF;
    if (!valid) {
        fail("the script is not valid UTF-8 here");
        return false;
    }
    std::optional<unsigned char> byte = platform::windows1252OfUnicode(codePoint);
    if (!byte) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", codePoint);
        fail(std::string("character ") + hex + " has no Windows-1252 code");
        return false;
    }
    text += static_cast<char>(*byte);
    position += length;
    return true;
}

} // namespace rescomp
