// Parsing script text into lines of commands.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>

#include "platform/automation/script.h"
#include "platform/host/windows1252.h"

namespace platform::automation {

namespace {

// One piece of a line after its verb. The quoted flag outlives the quotes because "12" in quotes
// is a caption or a text while a bare 12 is a number, and the parsers below choose by it.
struct Token {
    std::string text;
    bool quoted = false;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A carriage return is dropped at the end only, which lets scripts with CR LF line ends parse like
// those with LF. The result is a view into the caller's text and lives no longer than that.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits a line into bare words and double-quoted strings (with \" \\ \t and \n escapes).
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    size_t pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        // Reaching the end here is the only success, so an empty or blank line gives no tokens and
        // no error.
        if (pos >= line.size()) return true;
        Token token;
        // A quote opens a quoted text only at the start of a token; in a bare word such as ab"c it
        // stays an ordinary character, and so does a backslash.
        if (line[pos] != '"') {
            size_t end = pos;
            while (end < line.size() && !isBlank(line[end]))
                ++end;
            token.text = line.substr(pos, end - pos);
            pos = end;
        } else {
            token.quoted = true;
            ++pos;
            while (true) {
                if (pos >= line.size()) {
                    error = "a quoted text is not closed";
                    return false;
                }
                char c = line[pos++];
                if (c == '"') break;
                // A backslash as the very last character is kept as it is, and the next round then
                // reports the text as not closed.
                if (c == '\\' && pos < line.size()) {
                    char e = line[pos++];
                    if (e != '"' && e != '\\' && e != 't' && e != 'n') {
                        error = std::string("unknown escape \\") + e + " in a quoted text";
                        return false;
                    }
                    c = e == 't' ? '\t' : e == 'n' ? '\n' : e;
                }
                token.text += c;
            }
            // Without this check "a""b" would quietly become two tokens.
            if (pos < line.size() && !isBlank(line[pos])) {
                error = "a quoted text must be followed by a blank";
                return false;
            }
        }
        tokens.push_back(std::move(token));
    }
}

// The whole text must be the number: "12x", "+5" and an empty text fail. The range is tested last,
// since value may be left unset when the conversion fails; callers must not read it after false.
bool parseInt(const std::string& text, long low, long high, long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= low && value <= high;
}

// A bare word that begins with a letter, where a point or caption could stand: a set of modifiers.
bool isWord(const Token& t) {
    return !t.quoted && !t.text.empty() && std::isalpha(static_cast<unsigned char>(t.text[0]));
}

// Captions, menu items and typed text pass through here, because the windows hold Windows-1252
// while the script is UTF-8. On failure out is left alone and the error quotes the UTF-8 text.
bool toWindows1252(const std::string& utf8, std::string& out, std::string& error) {
    auto converted = host::windows1252FromUtf8(utf8);
    if (!converted) {
        error = "\"" + utf8 + "\" has a character that Windows-1252 cannot show";
        return false;
    }
    out = std::move(*converted);
    return true;
}

// One verb of the mouse: the r verbs differ from the plain ones only in the button, so parseMouse
// serves them all from this table.
struct MouseCommand {
    const char* name;
    Command command;
    int button;
};

constexpr MouseCommand mouseCommands[] = {
    {"press", Command::Press, 1},
    {"release", Command::Release, 1},
    {"move", Command::Move, 1},
    {"click", Command::Click, 1},
    {"dblclick", Command::DoubleClick, 1},
    {"rpress", Command::Press, 2},
    {"rrelease", Command::Release, 2},
    {"rclick", Command::Click, 2},
    {"rdblclick", Command::DoubleClick, 2},
};

// Reads a target at tokens[i]: X Y, "Caption" or "Caption" ID. Moves i past it.
bool parseTarget(const std::vector<Token>& tokens, size_t& i, bool allowId, Target& target,
                 std::string& error) {
    // A quoted token is always a caption, even when it holds digits. The window is not looked up
    // here, as it may not exist until the script runs.
    if (i < tokens.size() && tokens[i].quoted) {
        target.kind = Target::Kind::Window;
        if (!toWindows1252(tokens[i].text, target.caption, error)) return false;
        ++i;
        // With allowId any token after the caption must be an id. The "drop" line passes false, so
        // in drop "Notes" 7 the 7 is left to be read as a file name.
        if (allowId && i < tokens.size()) {
            long id;
            // The range takes in both the signed and the unsigned reading of a 16-bit id, so -1
            // and 65535 are both accepted.
            if (!parseInt(tokens[i].text, -32768, 65535, id) || tokens[i].quoted) {
                error = "a control id is a number from -32768 to 65535, not \"" + tokens[i].text + "\"";
                return false;
            }
            target.kind = Target::Kind::Control;
            target.id = static_cast<int>(id);
            ++i;
        }
        return true;
    }
    long x, y;
    // The size test comes first and guards both index accesses. Coordinates are held to the signed
    // 16-bit range, to which targetPoint later narrows them.
    if (i + 1 >= tokens.size() || tokens[i].quoted || tokens[i + 1].quoted ||
        !parseInt(tokens[i].text, -32768, 32767, x) || !parseInt(tokens[i + 1].text, -32768, 32767, y)) {
        error = "expected a point X Y (-32768 to 32767) or a \"window caption\"";
        return false;
    }
    target.kind = Target::Kind::Point;
    target.x = static_cast<int>(x);
    target.y = static_cast<int>(y);
    i += 2;
    return true;
}

bool parseMouse(const MouseCommand& m, const std::vector<Token>& tokens, ScriptLine& line,
                std::string& error) {
    line.command = m.command;
    line.button = m.button;
    // For click Ctrl 10 20 the word Ctrl is taken as modifiers and i becomes 1, parseTarget reads
    // 10 and 20 and moves i to 3, and 3 equals the token count, so the line is complete.
    size_t i = 0;
    if (i < tokens.size() && isWord(tokens[i])) {
        auto modifiers = parseModifiers(tokens[i].text);
        if (!modifiers) {
            error = "\"" + tokens[i].text + "\" is not a set of modifiers such as Shift or Ctrl+Shift";
            return false;
        }
        line.modifiers = *modifiers;
        ++i;
    }
    if (!parseTarget(tokens, i, true, line.target, error)) return false;
    if (i != tokens.size()) {
        error = "unexpected \"" + tokens[i].text + "\"";
        return false;
    }
    return true;
}

// Works on the raw rest of the line, not on tokens, so items may contain blanks without quotes:
// "File > Save As" gives "File" and "Save As". Quotes have no special meaning here, and an item
// cannot contain >.
bool parseMenu(std::string_view rest, ScriptLine& line, std::string& error) {
    line.command = Command::Menu;
    while (true) {
        size_t sep = rest.find('>');
        std::string_view item = trim(rest.substr(0, sep));
        // Catches a missing path as well as a gap: "File >" leaves an empty rest for the second
        // round, which ends here.
        if (item.empty()) {
            error = "\"menu\" takes item texts separated by >, as in: menu File > Open";
            return false;
        }
        std::string converted;
        if (!toWindows1252(std::string(item), converted, error)) return false;
        line.words.push_back(std::move(converted));
        // With no further separator, substr(0, npos) above has already taken the whole rest as the
        // last item.
        if (sep == std::string_view::npos) return true;
        rest = rest.substr(sep + 1);
    }
}

// Unquoted text is taken literally, inner quotes and backslashes included, but the caller has
// trimmed its ends. Text with blanks at either end, or with a newline, needs the quoted form.
bool parseType(std::string_view rest, ScriptLine& line, std::string& error) {
    line.command = Command::Type;
    std::string utf8(rest);
    if (!rest.empty() && rest.front() == '"') {
        std::vector<Token> tokens;
        if (!tokenize(rest, tokens, error)) return false;
        if (tokens.size() != 1) {
            error = "\"type\" takes the rest of the line, or one quoted text";
            return false;
        }
        utf8 = tokens[0].text;
    }
    if (utf8.empty()) {
        error = "\"type\" needs a text";
        return false;
    }
    // Checked after the escapes are resolved and before the conversion. The bytes of multi-byte
    // UTF-8 characters are all 0x80 or above, so they pass.
    for (unsigned char c : utf8)
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
            error = "\"type\" cannot type control characters other than \\t and \\n";
            return false;
        }
    return toWindows1252(utf8, line.text, error);
}

// One line may hold several chords, kept in order: "key Ctrl+A Delete" gives two. Quoted tokens
// are refused, since a quoted text is never a key name.
bool parseKeys(const std::vector<Token>& tokens, ScriptLine& line, std::string& error) {
    line.command = Command::Key;
    if (tokens.empty()) {
        error = "\"key\" needs a key such as Enter or Ctrl+F";
        return false;
    }
    for (const Token& token : tokens) {
        auto chord = token.quoted ? std::nullopt : parseChord(token.text);
        if (!chord) {
            error = "unknown key \"" + token.text + "\"";
            return false;
        }
        line.keys.push_back(*chord);
    }
    return true;
}

// The target comes first and every token after it is a file, quoted or not. File names stay in
// UTF-8, unlike captions.
bool parseDrop(const std::vector<Token>& tokens, ScriptLine& line, std::string& error) {
    line.command = Command::Drop;
    size_t i = 0;
    if (!parseTarget(tokens, i, false, line.target, error)) return false;
    if (i == tokens.size()) {
        error = "\"drop\" needs at least one file";
        return false;
    }
    for (; i < tokens.size(); ++i)
        line.words.push_back(tokens[i].text);
    return true;
}

// The lines that change files: write FILE TEXT, append FILE TEXT, truncate FILE [SIZE], rename FROM TO,
// delete FILE.
struct FileCommand {
    const char* name;
    Command command;
    // How many leading tokens are file names; a text, if taken, is the token right after them.
    size_t files;
    bool takesText;
    const char* usage;
};

constexpr FileCommand fileCommands[] = {
    {"write", Command::WriteFile, 1, true, "\"write\" takes a file and a text"},
    {"append", Command::AppendFile, 1, true, "\"append\" takes a file and a text"},
    {"truncate", Command::TruncateFile, 1, false,
     "\"truncate\" takes a file and the bytes it keeps (0 unless told)"},
    {"rename", Command::RenameFile, 2, false, "\"rename\" takes a file and its new name"},
    {"delete", Command::DeleteFile, 1, false, "\"delete\" takes a file"},
};

const FileCommand* fileCommandNamed(const std::string& verb) {
    for (const FileCommand& f : fileCommands)
        if (verb == f.name) return &f;
    return nullptr;
}

bool parseFileChange(const FileCommand& f, const std::vector<Token>& tokens, ScriptLine& line,
                     std::string& error) {
    line.command = f.command;
    // The exact token count: 2 for "write" (a file and a text), 2 for "rename" (two files), 1 for
    // "delete". Only "truncate" may have one more, its size, so it takes 1 or 2.
    size_t wanted = f.files + (f.takesText ? 1 : 0);
    bool sized = f.command == Command::TruncateFile && tokens.size() == wanted + 1;
    if (tokens.size() != wanted && !sized) {
        error = f.usage;
        return false;
    }
    for (size_t i = 0; i < f.files; ++i)
        line.words.push_back(tokens[i].text);
    // Stored without conversion, so the script's UTF-8 bytes are kept, whereas parseType converts
    // its text.
    if (f.takesText) line.text = tokens[f.files].text;
    // Without a size argument line.size keeps its initial value.
    if (sized) {
        long bytes;
        if (tokens.back().quoted || !parseInt(tokens.back().text, 0, 1L << 40, bytes)) {
            error = "\"truncate\" keeps 0 to 1099511627776 bytes";
            return false;
        }
        line.size = static_cast<uint64_t>(bytes);
    }
    return true;
}

// Expects a trimmed, non-empty line, as parseScript passes. Verbs are compared exactly, so "Click"
// is unknown.
bool parseLine(std::string_view text, ScriptLine& line, std::string& error) {
    size_t verbEnd = 0;
    while (verbEnd < text.size() && !isBlank(text[verbEnd]))
        ++verbEnd;
    std::string verb(text.substr(0, verbEnd));
    std::string_view rest = trim(text.substr(verbEnd));
    // These two read the raw rest and must come before tokenize, which would split their text at
    // blanks and reject quotes and escapes they allow.
    if (verb == "type") return parseType(rest, line, error);
    if (verb == "menu") return parseMenu(rest, line, error);

    std::vector<Token> tokens;
    if (!tokenize(rest, tokens, error)) return false;
    // Sets the command and checks the count, so that tokens[0] may be read after it returns true.
    auto takesOne = [&](Command command) {
        line.command = command;
        if (tokens.size() == 1) return true;
        error = "\"" + verb + "\" takes one argument";
        return false;
    };
    for (const MouseCommand& m : mouseCommands)
        if (verb == m.name) return parseMouse(m, tokens, line, error);
    if (verb == "key") return parseKeys(tokens, line, error);
    if (verb == "drop") return parseDrop(tokens, line, error);
    if (const FileCommand* f = fileCommandNamed(verb)) return parseFileChange(*f, tokens, line, error);
    if (verb == "dump" || verb == "memory") {
        line.command = verb == "dump" ? Command::Dump : Command::Memory;
        if (tokens.empty()) return true;
        error = "\"" + verb + "\" takes nothing";
        return false;
    }
    if (verb == "shot") {
        if (!takesOne(Command::Shot)) return false;
        line.text = tokens[0].text;
        return true;
    }
    if (verb == "wait") {
        long ms;
        if (!takesOne(Command::Wait)) return false;
        // The upper limit is one day, 24 * 60 * 60 * 1000 milliseconds, which fits the 32-bit
        // field.
        if (tokens[0].quoted || !parseInt(tokens[0].text, 0, 86400000, ms)) {
            error = "\"wait\" takes milliseconds from 0 to 86400000";
            return false;
        }
        line.milliseconds = static_cast<uint32_t>(ms);
        return true;
    }
    error = "unknown command \"" + verb + "\"";
    return false;
}

} // namespace

// All or nothing: the first bad line discards the whole script, so a script with a mistake never
// runs in part. The error reads name:line: reason.
std::optional<Script> parseScript(std::string_view text, const std::string& name, std::string& error) {
    Script script;
    script.name = name;
    int number = 0;
    for (size_t pos = 0; pos < text.size();) {
        // A last line without a newline ends at the text's end; pos then passes the size and the
        // loop stops.
        size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        // Counted before blank and # lines are skipped, so that the numbers match those in an
        // editor. A # further along a line is ordinary text.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        ScriptLine parsed;
        parsed.number = number;
        std::string reason;
        if (!parseLine(line, parsed, reason)) {
            error = name + ":" + std::to_string(number) + ": " + reason;
            return std::nullopt;
        }
        script.lines.push_back(std::move(parsed));
    }
    return script;
}

} // namespace platform::automation
