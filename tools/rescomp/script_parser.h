// The parser of resource scripts. One object reads one script; its members are spread over a file per
// kind of resource (dialogs, menus, accelerators) and this header's own file (statements, preprocessor
// lines, expressions, string tables and pictures). It stops at the first error.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "tools/rescomp/script_compiler.h"
#include "tools/rescomp/script_lexer.h"

namespace rescomp {

class ScriptParser {
public:
    ScriptParser(std::string_view source, const std::string& scriptPath, const FileReader& readFile,
                 Diagnostics& diagnostics);
    CompiledScript parse();

private:
    // ---- Statements ----
    void parseStatement();
    std::optional<ResourceId> parseResourceName();
    void addResource(uint16_t type, ResourceId name, std::vector<uint8_t> data, int line);
    void parseStringTable();
    void parsePicture(uint16_t type, const ResourceId& name, int line);
    void parseDialog(const ResourceId& name, int line);
    bool parseDialogOption(Dialog& dialog);
    bool parseControl(Dialog& dialog);
    void parseMenu(const ResourceId& name, int line);
    bool parseMenuItems(std::vector<MenuItem>& items);
    bool parseMenuOptions(MenuItem& item);
    void parseAccelerators(const ResourceId& name, int line);
    bool parseAccelerator(Accelerator& entry);

    // ---- Preprocessor lines ----
    void parseDirective();
    void parseInclude(const std::string& includingFile, int line);
    void parseDefine(const std::string& file, int line);
    // Whether the token at hand begins another line (or ends the script): a preprocessor line ends before it.
    bool atLineEnd() const;

    // ---- Tokens and expressions ----
    bool ok() const { return !diagnostics.failed(); }
    // At the token at hand's file and the line given, or the token's own line.
    void error(const std::string& message, int line = 0);
    void errorAt(const std::string& file, int line, const std::string& message);
    std::string describe(const Token& token) const;
    bool expectPunctuation(char c, const char* context);
    bool acceptPunctuation(char c);
    bool acceptKeyword(std::string_view keyword);
    bool expectText(std::string& text, const char* what);
    bool expectBlockStart(const char* context);
    bool atBlockEnd();
    std::optional<int64_t> parseExpression();
    std::optional<int64_t> parseTerm();
    std::optional<int64_t> parseRanged(const char* what, int64_t low, int64_t high);
    std::optional<int16_t> parseCoordinate(const char* what);
    std::optional<uint16_t> parseId(const char* what);
    // A style: starts from the default; each term is ORed in, or cleared when written "NOT term".
    std::optional<uint32_t> parseStyle(uint32_t initial);

    ScriptLexer lexer;
    std::string scriptPath;
    const FileReader& readFile;
    Diagnostics& diagnostics;
    CompiledScript result;
    std::map<uint16_t, std::string> strings;
    uint16_t iconImages = 0;
    std::map<std::string, int64_t> definedNames;
    // The #define line whose value is being read, where its expression ends; line 0 outside one.
    std::string defineFile;
    int defineLine = 0;
};

} // namespace rescomp
