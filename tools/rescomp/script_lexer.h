// Splits a resource script into tokens: names, numbers, quoted texts (escapes resolved, UTF-8 converted to
// Windows-1252) and punctuation; comments are skipped. An error ends the token stream.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/rescomp/diagnostics.h"

namespace rescomp {

enum class TokenKind { End, Name, Number, Text, Punctuation };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text; // the name, the text's bytes or the punctuation character
    uint32_t number = 0;
    int line = 1;

    bool is(char punctuation) const { return kind == TokenKind::Punctuation && text[0] == punctuation; }
    // Keywords are recognised in any letter case.
    bool isKeyword(std::string_view keyword) const;
};

class ScriptLexer {
public:
    ScriptLexer(std::string_view source, std::string file, Diagnostics& diagnostics);

    const Token& peek() const { return current; }
    Token next();
    const std::string& file() const { return fileName; }

private:
    Token scan();
    void skipBlanksAndComments();
    Token scanNumber();
    Token scanText();
    bool scanEscape(std::string& text);
    bool scanUtf8(std::string& text);
    Token fail(const std::string& message);

    std::string_view source;
    std::string fileName;
    Diagnostics& diagnostics;
    size_t position = 0;
    int line = 1;
    Token current;
};

} // namespace rescomp
