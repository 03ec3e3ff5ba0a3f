/*
 * Feeds script text to the parser and checks the fields of the lines it returns, or the error it
 * reports. The two helpers wrap parseScript for input that should parse; the error tests call it
 * directly. Chords and the keys behind typed characters are tested through their own functions,
 * without a script around them.
 */
#include <gtest/gtest.h>

#include "platform/api/user.h"
#include "platform/automation/script.h"
#include "platform/host/host.h"

using namespace platform::automation;
using namespace platform::host;

namespace {

// Falls back to an empty script on failure, so a caller's later checks run without dereferencing
// an empty result.
Script parsed(const std::string& text) {
    std::string error;
    auto script = parseScript(text, "test.script", error);
    EXPECT_TRUE(script) << error;
    return script ? *script : Script{};
}

// For text holding exactly one command. When there is none, a default line comes back and the
// caller's expectations fail instead of reading past the end.
ScriptLine parsedLine(const std::string& text) {
    Script script = parsed(text);
    EXPECT_EQ(script.lines.size(), 1u) << text;
    return script.lines.empty() ? ScriptLine{} : script.lines[0];
}

} // namespace

// Names match in any case. A modifier's name standing last is the key itself, so "Alt" gives
// VK_MENU with no modifiers.
TEST(ScriptParser, ChordsNameKeysAndModifiers) {
    struct Case {
        const char* text;
        UINT key;
        uint8_t modifiers;
    } cases[] = {
        {"Ctrl+F", 'F', CtrlDown},
        {"alt+f3", VK_F3, AltDown},
        {"Shift+Tab", VK_TAB, ShiftDown},
        {"PageDown", VK_NEXT, 0},
        {"Enter", VK_RETURN, 0},
        {"Escape", VK_ESCAPE, 0},
        {"F12", VK_F12, 0},
        {"Ctrl+Shift+Home", VK_HOME, CtrlDown | ShiftDown},
        {"Alt", VK_MENU, 0},
        {"7", '7', 0},
        {"Down", VK_DOWN, 0},
        {"NumPad0", VK_NUMPAD0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto chord = parseChord(c.text);
        ASSERT_TRUE(chord);
        EXPECT_EQ(chord->key, c.key);
        EXPECT_EQ(chord->modifiers, c.modifiers);
    }
    // Covers empty parts, misspelt names, function keys outside F1 to F24 or with a leading zero,
    // and two keys in one chord.
    for (const char* bad :
         {"", "Ctrl+", "+F", "Ctlr+F", "F0", "F25", "F01", "Ctrl++", "Hyper+X", "Ctrl+F+G"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseChord(bad));
    }
}

TEST(ScriptParser, MouseCommandsTakePointsCaptionsAndControls) {
    // Negative coordinates are valid points.
    ScriptLine click = parsedLine("click 10 -20");
    EXPECT_EQ(click.command, Command::Click);
    EXPECT_EQ(click.button, 1);
    EXPECT_EQ(click.target.kind, Target::Kind::Point);
    EXPECT_EQ(click.target.x, 10);
    EXPECT_EQ(click.target.y, -20);

    // A number after the caption makes the target a control; a caption alone, as in the double
    // click below, means the window.
    ScriptLine control = parsedLine("rclick \"Find\" 1");
    EXPECT_EQ(control.command, Command::Click);
    EXPECT_EQ(control.button, 2);
    EXPECT_EQ(control.target.kind, Target::Kind::Control);
    EXPECT_EQ(control.target.caption, "Find");
    EXPECT_EQ(control.target.id, 1);

    ScriptLine window = parsedLine("dblclick Ctrl+Shift \"Caf\u00E9 \\\"x\\\"\"");
    EXPECT_EQ(window.command, Command::DoubleClick);
    EXPECT_EQ(window.modifiers, CtrlDown | ShiftDown);
    EXPECT_EQ(window.target.kind, Target::Kind::Window);
    // The script is UTF-8, but its texts are kept in Windows-1252: the two bytes of the accented
    // letter become the single byte E9.
    EXPECT_EQ(window.target.caption, "Caf\xE9 \"x\"");

    EXPECT_EQ(parsedLine("press 1 2").command, Command::Press);
    EXPECT_EQ(parsedLine("release 1 2").command, Command::Release);
    EXPECT_EQ(parsedLine("move 1 2").command, Command::Move);
    EXPECT_EQ(parsedLine("rpress 1 2").button, 2);
}

TEST(ScriptParser, TextCommands) {
    ScriptLine type = parsedLine("type  hello # world ");
    // Unquoted text loses its outer blanks but keeps the "#", which starts a comment only at the
    // beginning of a line. Quotes keep the blanks and allow escapes.
    EXPECT_EQ(type.command, Command::Type);
    EXPECT_EQ(type.text, "hello # world");
    EXPECT_EQ(parsedLine("type \" two  blanks \\t\"").text, " two  blanks \t");

    ScriptLine menu = parsedLine("menu File >  Open... ");
    EXPECT_EQ(menu.command, Command::Menu);
    EXPECT_EQ(menu.words, (std::vector<std::string>{"File", "Open..."}));

    ScriptLine drop = parsedLine("drop 5 6 a.txt \"b c.txt\"");
    EXPECT_EQ(drop.command, Command::Drop);
    EXPECT_EQ(drop.target.x, 5);
    EXPECT_EQ(drop.words, (std::vector<std::string>{"a.txt", "b c.txt"}));
    // "1.txt" is not a number, so it is taken as a file and not as a control id.
    EXPECT_EQ(parsedLine("drop \"Viewer\" 1.txt").target.kind, Target::Kind::Window);

    EXPECT_EQ(parsedLine("wait 250").milliseconds, 250u);
    EXPECT_EQ(parsedLine("shot out.png").text, "out.png");
    EXPECT_EQ(parsedLine("dump").command, Command::Dump);

    ScriptLine keys = parsedLine("key Tab Shift+Tab");
    ASSERT_EQ(keys.keys.size(), 2u);
    EXPECT_EQ(keys.keys[1].modifiers, ShiftDown);
}

TEST(ScriptParser, CommentsAndBlankLinesKeepLineNumbers) {
    Script script = parsed("# a comment\n\n   \r\nkey Enter\r\n  # another\ndump");
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].number, 4);
    EXPECT_EQ(script.lines[1].number, 6);
    EXPECT_TRUE(parsed("").lines.empty());
}

TEST(ScriptParser, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"jump 1 2", "unknown command \"jump\""},
        {"key Ctlr+F", "unknown key \"Ctlr+F\""},
        {"key", "needs a key"},
        {"click 10", "expected a point"},
        {"click 10 40000", "expected a point"},
        {"click \"Find\" x", "control id"},
        {"click \"Find\" 1 2", "unexpected \"2\""},
        {"click Hyper 1 2", "not a set of modifiers"},
        {"click \"Find", "not closed"},
        {"wait -5", "milliseconds"},
        {"wait", "takes one argument"},
        {"truncate", "takes a file and the bytes it keeps"},
        {"truncate log.txt -1", "keeps 0 to 1099511627776 bytes"},
        {"shot", "takes one argument"},
        {"dump now", "takes nothing"},
        {"menu File >", "separated by >"},
        {"menu", "separated by >"},
        {"drop 1 2", "at least one file"},
        {"type", "needs a text"},
        {"type a\x01b", "control characters"},
        {"click \"a\\qb\" 1", "unknown escape"},
        {"type \u4E00", "Windows-1252"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(parseScript(std::string("dump\n") + c.text, "s.txt", error));
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(error.rfind("s.txt:2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Characters map to the key and Shift state of a US keyboard: '%' is Shift with the 5 key.
TEST(ScriptParser, CharactersTypeWithTheirUsKeys) {
    struct Case {
        char c;
        UINT key;
        uint8_t modifiers;
    } cases[] = {
        {'a', 'A', 0},
        {'Q', 'Q', ShiftDown},
        {'5', '5', 0},
        {'%', '5', ShiftDown},
        {' ', VK_SPACE, 0},
        {'-', VK_OEM_MINUS, 0},
        {'?', VK_OEM_2, ShiftDown},
        {'"', VK_OEM_7, ShiftDown},
        {'\t', VK_TAB, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        auto chord = chordOfCharacter(c.c);
        ASSERT_TRUE(chord);
        EXPECT_EQ(chord->key, c.key);
        EXPECT_EQ(chord->modifiers, c.modifiers);
    }
    // E9, an accented letter in Windows-1252, has no key on that layout, so there is no chord for
    // it.
    EXPECT_FALSE(chordOfCharacter('\xE9'));
}
