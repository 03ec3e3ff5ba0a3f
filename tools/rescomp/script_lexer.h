// Splits a resource script into tokens: names, numbers, quoted texts (escapes resolved, UTF-8 converted to
// Windows-1252), punctuation and the words of preprocessor lines (#define); comments are skipped. An
// included file's tokens come in the place of the #include line, and the script's go on after them. An
// error ends the token stream.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rescomp/diagnostics.h"

namespace rescomp {

enum class TokenKind { End, Name, Number, Text, Punctuation, Directive };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text; // the name, the text's bytes, the punctuation character or the directive's word
    uint32_t number = 0;
    int line = 1;
    bool startsLine = true; // the first token on its line, where a preprocessor line's tokens end

    bool is(char punctuation) const { return kind == TokenKind::Punctuation && text[0] == punctuation; }
    // Keywords are recognised in any letter case.
    bool isKeyword(std::string_view keyword) const;
};

class ScriptLexer {
public:
    ScriptLexer(std::string_view source, std::string file, Diagnostics& diagnostics);

    const Token& peek() const { return current; }
    Token next();
    // The file that the token at hand comes from.
    const std::string& file() const { return fileName; }

    // Reads the file's tokens in the place of the token at hand (the included file's name), then goes on
    // behind it. False, including nothing, when more than blanks or a // comment follow on the name's line.
    bool include(std::string text, std::string file);
    // Whether the file is being read: the script, or an included file whose end is not reached yet.
    bool isReading(const std::string& file) const;
    // How many included files are being read.
    size_t includeDepth() const { return outer.size(); }

private:
    // The place to go back to at the end of an included file.
    struct Reading {
        std::string_view source;
        std::string fileName;
        size_t position;
        int line;
        int lastTokenLine;
    };

    Token scan();
    Token scanToken(bool startsLine);
    void skipBlanksAndComments();
    bool onlyBlanksToLineEnd() const;
    Token scanNumber();
    Token scanText();
    Token scanDirective();
    bool scanEscape(std::string& text);
    bool scanUtf8(std::string& text);
    Token fail(const std::string& message);

    std::string_view source;
    std::string fileName;
    Diagnostics& diagnostics;
    size_t position = 0;
    int line = 1;
    int lastTokenLine = 0;
    Token current;
    std::vector<Reading> outer;
    std::deque<std::string> includedTexts; // what source points into while an included file is read
};

} // namespace rescomp
