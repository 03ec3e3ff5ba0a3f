#include "tests/soak/ScriptGenerator.h"

#include <functional>

#include "tests/soak/SoakRandom.h"

namespace soak {

namespace {

constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;
// Where the soak's settings place the frame at start; mouse actions favour it.
constexpr int frameLeft = 20, frameTop = 20, frameRight = 820, frameBottom = 620;
constexpr int actionsPerDump = 25;
constexpr const char* maximiseFrame = "key Alt+Space X Escape Escape";

// The text pane's keys, each also with Ctrl.
const std::vector<std::string> paneKeys{"PageUp", "PageDown", "Up",  "Down", "Left",
                                        "Right",  "Home",     "End", "Space"};
// The accelerators of the key table, without Alt+F4, which would end the run.
const std::vector<std::string> accelerators{"Ctrl+O", "Ctrl+F4", "Ctrl+E", "Ctrl+C", "Ctrl+F", "Alt+S", "F3",
                                            "Alt+F3", "Alt+C",   "F1",     "Alt+N",  "F7",     "Alt+P"};
// Keys that dialogs take: moving between controls, toggling, accepting, cancelling, mnemonics.
const std::vector<std::string> dialogKeys{"Tab",  "Shift+Tab", "Space",  "Enter",     "Escape",    "Up",
                                          "Down", "Alt+C",     "Alt+R",  "Alt+U",     "Alt+D",     "Home",
                                          "End",  "Backspace", "Delete", "Shift+End", "Shift+Home"};
// Menu choices made from the keyboard. A greyed item (or a window number not listed) leaves its menu open,
// so those choices end with Escape twice: once for the pop-up, once for the menu bar. The Search menu is
// reached by its letter from the bar, Alt+S being the Find accelerator; no choice moves through the bar by
// position, which depends on a maximised child's menus. Exit and the frame's Close are left out: they end
// the program, which the run checks at its end.
const std::vector<std::string> menuChoices{"Alt+F O",
                                           "Alt+F C Escape Escape",
                                           "Alt+F E Escape Escape",
                                           "Alt+E C Escape Escape",
                                           "Alt+E G",
                                           "Alt+E G Escape Escape",
                                           "F10 S Enter",
                                           "F10 S Enter Escape Escape",
                                           "F10 S Down Enter Escape Escape",
                                           "F10 S Up Enter Escape Escape",
                                           "Alt+O Enter",
                                           "Alt+O Down Enter",
                                           "Alt+H Enter",
                                           "Alt+H Down Enter",
                                           "Alt+W C",
                                           "Alt+W T",
                                           "Alt+W I",
                                           "Alt+W N",
                                           "Alt+W P",
                                           "Alt+W 1 Escape Escape",
                                           "Alt+W 2 Escape Escape",
                                           "Alt+W 3 Escape Escape",
                                           "F10 Right Down Escape Escape",
                                           "Alt Down Escape Escape"};
// The frame's system menu and, left of the menu bar's first item, the active child's (or the frame's again),
// with their Maximize, Minimize and Restore items; a greyed item leaves the menu open as above. Close is
// never chosen. Ctrl+F6 and Ctrl+Shift+F6 switch between the children.
const std::vector<std::string> windowStates{"Alt+Space X Escape Escape",
                                            "Alt+Space N Escape Escape",
                                            "Alt+Space R Escape Escape",
                                            "F10 Left Down X Escape Escape",
                                            "F10 Left Down N Escape Escape",
                                            "F10 Left Down R Escape Escape",
                                            "F10 Left Left Down X Escape Escape",
                                            "F10 Left Left Down N Escape Escape",
                                            "Ctrl+F6",
                                            "Ctrl+Shift+F6"};
// What dialogs are typed: patterns, line numbers, names. No "c" or "x": in a menu that a random click left
// open they would choose Close or Exit. No "/": a typed editor name never reaches a program outside the run.
const std::vector<std::string> typedTexts{
    "line",     "LINE 4", "a.*b", "[",     "(ab|",
    "^$",       "\\",     "12",   "0",     "-5",
    "99999999", "abAB",   "  ",   "end\t", "one two three four five six seven eight nine ten eleven twelve"};

// Mouse points favour the frame at its start placement and its menu bar.
void pickPoint(SoakRandom& random, int& x, int& y) {
    int where = random.below(10);
    if (where < 5) {
        x = random.between(frameLeft, frameRight - 1);
        y = random.between(frameTop, frameBottom - 1);
    } else if (where < 6) {
        // The menu bar's row of the frame at its start placement.
        x = random.between(frameLeft, frameRight - 1);
        y = random.between(frameTop + 22, frameTop + 38);
    } else {
        x = random.between(0, screenWidth - 1);
        y = random.between(0, screenHeight - 1);
    }
}

// The frame's system-menu box where the frame stands at its start and where it stands maximised: a double
// click there closes the frame, which would end the run.
bool onFrameSystemBox(int x, int y) {
    return (x < 24 && y < 24) || (x >= frameLeft && x < frameLeft + 30 && y >= frameTop && y < frameTop + 30);
}

std::string point(SoakRandom& random) {
    int x, y;
    do {
        pickPoint(random, x, y);
    } while (onFrameSystemBox(x, y));
    return std::to_string(x) + " " + std::to_string(y);
}
std::string modifiers(SoakRandom& random) {
    switch (random.below(8)) {
    case 0:
        return "Shift ";
    case 1:
        return "Ctrl ";
    default:
        return "";
    }
}

std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') result += '\\';
        if (c == '\t') {
            result += "\\t";
            continue;
        }
        result += c;
    }
    return result + "\"";
}

class Writer {
public:
    Writer(uint64_t seed, const std::vector<std::string>& files, bool live)
        : random_(seed), files_(files), live_(live) {}

    void line(const std::string& text) { script_.text += text + "\n"; }
    void dump() {
        line("dump");
        ++script_.dumps;
    }

    void action() {
        int kind = random_.below(100);
        if (kind < 22) {
            line("key " + std::string(random_.chance(30) ? "Ctrl+" : "") + random_.pick(paneKeys));
        } else if (kind < 32) {
            line("key " + random_.pick(accelerators));
        } else if (kind < 42) {
            line("key " + random_.pick(dialogKeys));
        } else if (kind < 50) {
            line("type " + quoted(random_.pick(typedTexts)));
        } else if (kind < 58) {
            line("key " + random_.pick(menuChoices));
        } else if (kind < 62) {
            line("key " + random_.pick(windowStates));
        } else if (kind < 68) {
            openFile();
        } else if (kind < 71) {
            line("drop " + point(random_) + " " + random_.pick(files_));
        } else if (kind < 85) {
            click();
        } else if (kind < 95) {
            drag();
        } else {
            line("wait " + std::to_string(random_.between(0, 3000)));
        }
        if (random_.chance(20)) line("wait " + std::to_string(random_.between(0, 700)));
        if (live_ && random_.chance(30)) changeLiveFile();
    }

    // Brings the frame back to where a user sees it, dumps, closes every file, and measures.
    // Escape closes the dialogs, the boxes and the help window; Enter the About box, whose one button is
    // OK. F1 brings the help window to the front, where Escape closes it. The frame's system menu restores
    // the frame when it is minimised or maximised.
    void finish(int opened) {
        line("key Escape Escape Escape Escape Enter Escape Escape Escape");
        line("key F1 Escape");
        line("key Alt+Space R Escape Escape");
        dump();
        script_.finalDump = script_.dumps;
        for (int i = 0; i < opened + 4; ++i)
            line("key Ctrl+F4");
        line(maximiseFrame);
        dump();
        line("memory");
    }

    int opened() const { return opened_; }
    GeneratedScript take() { return std::move(script_); }

private:
    // The writer of live.log, as a logging program and its rotation would change it.
    void changeLiveFile() {
        int kind = random_.below(100);
        if (kind < 45) {
            std::string lines;
            for (int i = random_.between(1, 40); i > 0; --i)
                lines += "logged " + std::to_string(++logged_) + (i % 9 == 0 ? "\\tand a tab" : "") + "\\n";
            line("append live.log \"" + lines + "\"");
        } else if (kind < 60) {
            line("append live.log \"half of " + std::to_string(++logged_) + "\"");
        } else if (kind < 70) {
            line("append live.log \" and the rest\\n\"");
        } else if (kind < 78) {
            line("append live.log \"\"");
            line("rename live.log live.log.1");
            line("write live.log \"rotated\\n\"");
        } else if (kind < 86) {
            line("append live.log \"\"");
            line("truncate live.log");
        } else if (kind < 90) {
            line("append live.log \"\"");
            line("delete live.log");
        } else {
            line("key Shift+F5");
        }
    }

    // Through the open-file dialog, typed and accepted or cancelled, or named on a drop.
    void openFile() {
        line("key Ctrl+O");
        if (random_.chance(15)) {
            line("key Escape");
            return;
        }
        line("type " + quoted(random_.pick(files_)));
        line("key Enter");
        ++opened_;
    }

    // A double click follows a dump: where the frame was dragged to, it may land on the frame's system-menu
    // box and close the frame, which the dump then shows.
    void click() {
        static const char* const verbs[] = {"click", "click", "click", "dblclick", "rclick"};
        std::string verb = verbs[random_.below(5)];
        if (verb == "dblclick") dump();
        line(verb + " " + modifiers(random_) + point(random_));
    }

    void drag() {
        line("press " + point(random_));
        for (int moves = random_.between(1, 4); moves > 0; --moves)
            line("move " + point(random_));
        line("release " + point(random_));
    }

    SoakRandom random_;
    const std::vector<std::string>& files_;
    bool live_;
    int logged_ = 0;
    GeneratedScript script_;
    int opened_ = 0;
};

} // namespace

GeneratedScript generateScript(uint64_t seed, int steps, const std::vector<std::string>& files, bool live) {
    Writer writer(seed, files, live);
    writer.line("# soak run, seed " + std::to_string(seed) + ", " + std::to_string(steps) + " actions");
    // The first use of the dialogs, the help window and a file fills caches that stay (the font list, the
    // faces and glyphs drawn): that is done before the first measurement. Windows take memory by their
    // size: both measurements see the frame maximised, and each follows a dump that shows which windows
    // are open.
    for (const char* warmUp :
         {"key Alt+O Down Enter", "key Escape", "key F1", "key Escape", "key Ctrl+O", "type \"lines.log\"",
          "key Enter", "key Ctrl+F", "type \"line 9\"", "key Enter", "key Escape", "key Ctrl+F4", "key Alt+C",
          "key Escape", "key Alt+H Enter", "key Enter"})
        writer.line(warmUp);
    writer.line(maximiseFrame);
    writer.dump();
    writer.line("memory");
    for (int step = 1; step <= steps; ++step) {
        writer.action();
        if (step % actionsPerDump == 0) writer.dump();
    }
    writer.finish(writer.opened() + steps / 10);
    return writer.take();
}

} // namespace soak
