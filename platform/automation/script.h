// The script language of the script driver: one command a line, parsed up front so that a mistake is
// reported before the program runs. docs/script.md describes the language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/types.h"

namespace platform::automation {

// A key with the modifiers held while it is pressed (a modifier key alone has no modifiers).
struct Chord {
    UINT key = 0;
    uint8_t modifiers = 0;
};

// Where a mouse command acts: a screen point, a window found by its caption, or a control found by the
// caption of a window and its id.
struct Target {
    enum class Kind : uint8_t { Point, Window, Control } kind = Kind::Point;
    int x = 0;
    int y = 0;
    std::string caption; // Windows-1252
    int id = 0;
};

enum class Command : uint8_t {
    Key,
    Type,
    Press,
    Release,
    Move,
    Click,
    DoubleClick,
    Drop,
    Wait,
    Shot,
    Dump,
    Memory,
    Menu,
    // Changes to files between steps, so that the program can be shown files that change.
    WriteFile,
    AppendFile,
    TruncateFile,
    RenameFile,
    DeleteFile,
};

struct ScriptLine {
    int number = 0; // in the script file, from 1
    Command command = Command::Dump;
    int button = 1;          // mouse commands: 1 left, 2 right
    uint8_t modifiers = 0;   // mouse commands: keys held during the command
    std::vector<Chord> keys; // key
    std::string text;        // type (Windows-1252); shot (file name); write and append (the bytes, UTF-8)
    Target target;           // mouse commands and drop
    uint32_t milliseconds = 0;
    std::vector<std::string> words; // menu: the item texts (Windows-1252); drop and file changes: the files
    uint64_t size = 0;              // truncate: the bytes the file keeps
};

struct Script {
    std::string name; // the file, for messages
    std::vector<ScriptLine> lines;
};

// Parses a whole script. None, with "NAME:LINE: reason" in error, at the first line that is not valid.
std::optional<Script> parseScript(std::string_view text, const std::string& name, std::string& error);

// Parses one chord such as "Ctrl+Shift+F5" (names without regard to case); none when a name is unknown.
std::optional<Chord> parseChord(std::string_view text);
// The key that types the character on a US keyboard, with Shift where it needs it; none for characters
// that have no key of their own (those beyond ASCII).
std::optional<Chord> chordOfCharacter(char c);
// Parses modifiers alone, such as "Shift" or "Ctrl+Shift", into the host's Modifier bits.
std::optional<uint8_t> parseModifiers(std::string_view text);

// Reads and parses a script file; none, with the reason, when it cannot be read or is not valid.
std::optional<Script> readScriptFile(const std::string& path, std::string& error);

} // namespace platform::automation
