// Running script lines: each line runs when the program waits for input, and the events it makes are
// handed over one per wait, so that the program has handled each before it sees the next.
#include "platform/automation/script_runner.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/api/user.h"
#include "platform/automation/file_changes.h"
#include "platform/automation/memory_use.h"

namespace platform::automation {

using host::AltDown;
using host::CtrlDown;
using host::Event;
using host::EventKind;
using host::ShiftDown;
using host::WindowId;

namespace {

// Enter presses that answer the boxes shown while the program closes, and quit requests it may ignore,
// before the driver gives up on a program that does not end.
constexpr int maxEnterPresses = 16;
constexpr int maxQuits = 64;

constexpr struct {
    uint8_t bit;
    UINT key;
} modifierKeys[] = {{CtrlDown, VK_CONTROL}, {ShiftDown, VK_SHIFT}, {AltDown, VK_MENU}};

uint8_t modifierBitOf(UINT key) {
    for (const auto& m : modifierKeys)
        if (m.key == key) return m.bit;
    return 0;
}

} // namespace

ScriptRunner::ScriptRunner(host::VirtualDesktop& desktop, ScriptDesk& desk, Script script, ScriptEnd atEnd,
                           std::function<void(const std::string&)> output)
    : desktop_(desktop), desk_(desk), script_(std::move(script)), atEnd_(std::move(atEnd)),
      output_(std::move(output)) {}

void ScriptRunner::append(const Script& script) {
    script_.lines.insert(script_.lines.end(), script.lines.begin(), script.lines.end());
    if (script_.name.empty()) script_.name = script.name;
    ending_ = Ending::Running;
    quits_ = 0;
}

void ScriptRunner::quitNow() {
    pending_.clear();
    waitLeft_ = 0;
    position_ = script_.lines.size();
    ending_ = Ending::Quitting;
    quitting_ = true;
}

bool ScriptRunner::next(Event& event, uint32_t timeoutMs) {
    while (true) {
        if (!pending_.empty()) {
            event = std::move(pending_.front());
            pending_.pop_front();
            address(event);
            return true;
        }
        if (waitLeft_) {
            uint32_t step = std::min(waitLeft_, timeoutMs);
            desktop_.advanceClock(step);
            waitLeft_ -= step;
            // Even when the wait is over, the program first handles what became due at its end.
            return false;
        }
        if (position_ >= script_.lines.size()) return finish(event);
        // The line is taken before it runs: running it may call into the program, which may wait again.
        ScriptLine line = script_.lines[position_++];
        if (run(line) == Outcome::Yield) return false;
    }
}

void ScriptRunner::address(Event& event) const {
    switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp:
    case EventKind::Char:
        event.window = desktop_.keyboardWindow();
        break;
    case EventKind::MouseMove:
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseWheel:
    case EventKind::DropFiles:
        event.window = desktop_.windowAt(event.x, event.y);
        break;
    default:
        break;
    }
}

void ScriptRunner::fail(const ScriptLine& line, const std::string& reason) {
    std::fprintf(stderr, "%s:%d: %s; the rest of the script is skipped\n", script_.name.c_str(), line.number,
                 reason.c_str());
    failed_ = true;
    position_ = script_.lines.size();
}

ScriptRunner::Outcome ScriptRunner::run(const ScriptLine& line) {
    std::string error;
    switch (line.command) {
    case Command::Key:
        for (const Chord& chord : line.keys)
            pressKeys(chord);
        return Outcome::Continue;
    case Command::Type:
        typeText(line.text);
        return Outcome::Continue;
    case Command::Press:
    case Command::Release:
    case Command::Move:
    case Command::Click:
    case Command::DoubleClick:
        if (!mouse(line, error)) fail(line, error);
        return Outcome::Continue;
    case Command::Drop:
        if (!drop(line, error)) fail(line, error);
        return Outcome::Continue;
    case Command::Wait:
        waitLeft_ = line.milliseconds;
        return Outcome::Continue;
    case Command::Shot:
        if (!desk_.writeShot(line.text, error)) fail(line, error);
        return Outcome::Continue;
    case Command::Dump:
        print(desk_.dumpText());
        return Outcome::Continue;
    case Command::Memory:
        print(memoryLine());
        return Outcome::Continue;
    case Command::Menu:
        if (!desk_.chooseMenu(line.words, error)) fail(line, error);
        return Outcome::Yield;
    case Command::WriteFile:
    case Command::AppendFile:
    case Command::TruncateFile:
    case Command::RenameFile:
    case Command::DeleteFile:
        if (!changeFile(line, error)) fail(line, error);
        return Outcome::Continue;
    }
    return Outcome::Continue;
}

void ScriptRunner::print(const std::string& text) const {
    if (output_) {
        output_(text);
    } else {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
    }
}

void ScriptRunner::queueKey(EventKind kind, UINT key, uint8_t modifiers) {
    Event e;
    e.kind = kind;
    e.virtualKey = key;
    e.modifiers = modifiers;
    pending_.push_back(std::move(e));
}

// Presses (or releases, in the opposite order) the modifier keys of the bits, each event carrying the
// modifiers held at that moment.
void ScriptRunner::queueModifiers(uint8_t modifiers, bool down) {
    uint8_t held = down ? 0 : modifiers;
    auto one = [&](const auto& m) {
        if (!(modifiers & m.bit)) return;
        held = down ? held | m.bit : held & ~m.bit;
        queueKey(down ? EventKind::KeyDown : EventKind::KeyUp, m.key, held);
    };
    if (down) {
        for (const auto& m : modifierKeys)
            one(m);
    } else {
        for (auto it = std::rbegin(modifierKeys); it != std::rend(modifierKeys); ++it)
            one(*it);
    }
}

void ScriptRunner::pressKeys(const Chord& chord) {
    queueModifiers(chord.modifiers, true);
    uint8_t self = modifierBitOf(chord.key);
    queueKey(EventKind::KeyDown, chord.key, chord.modifiers | self);
    queueKey(EventKind::KeyUp, chord.key, chord.modifiers);
    queueModifiers(chord.modifiers, false);
}

// Each character goes as its key where it has one, with Shift where needed, followed by the character
// itself when it is printable (tab and newline go as the Tab and Enter keys only).
void ScriptRunner::typeText(const std::string& text) {
    for (char c : text) {
        auto chord = chordOfCharacter(c);
        if (chord) {
            queueModifiers(chord->modifiers, true);
            queueKey(EventKind::KeyDown, chord->key, chord->modifiers);
        }
        if (static_cast<unsigned char>(c) >= 0x20) {
            Event e;
            e.kind = EventKind::Char;
            e.character = c;
            e.modifiers = chord ? chord->modifiers : 0;
            pending_.push_back(std::move(e));
        }
        if (chord) {
            queueKey(EventKind::KeyUp, chord->key, chord->modifiers);
            queueModifiers(chord->modifiers, false);
        }
    }
}

void ScriptRunner::moveTo(int x, int y, uint8_t modifiers) {
    if (x == pointerX_ && y == pointerY_) return;
    Event e;
    e.kind = EventKind::MouseMove;
    e.x = pointerX_ = x;
    e.y = pointerY_ = y;
    e.modifiers = modifiers;
    pending_.push_back(std::move(e));
}

bool ScriptRunner::mouse(const ScriptLine& line, std::string& error) {
    auto point = desk_.pointOf(line.target, error);
    if (!point) return false;
    uint8_t modifiers = line.modifiers;
    queueModifiers(modifiers, true);
    if (line.command == Command::Move) moveTo(point->x, point->y, modifiers);
    auto button = [&](EventKind kind, int clicks) {
        moveTo(point->x, point->y, modifiers);
        Event e;
        e.kind = kind;
        e.x = point->x;
        e.y = point->y;
        e.button = line.button;
        e.clicks = clicks;
        e.modifiers = modifiers;
        pending_.push_back(std::move(e));
    };
    if (line.command == Command::Press || line.command == Command::Click ||
        line.command == Command::DoubleClick)
        button(EventKind::MouseDown, 1);
    if (line.command == Command::Release || line.command == Command::Click ||
        line.command == Command::DoubleClick)
        button(EventKind::MouseUp, 1);
    if (line.command == Command::DoubleClick) {
        button(EventKind::MouseDown, 2);
        button(EventKind::MouseUp, 1);
    }
    queueModifiers(modifiers, false);
    return true;
}

// Files come as a file manager gives them: absolute paths.
bool ScriptRunner::drop(const ScriptLine& line, std::string& error) {
    auto point = desk_.pointOf(line.target, error);
    if (!point) return false;
    Event e;
    e.kind = EventKind::DropFiles;
    e.x = point->x;
    e.y = point->y;
    for (const std::string& file : line.words) {
        std::error_code failure;
        auto path = std::filesystem::absolute(file, failure);
        e.files.push_back(failure ? file : path.lexically_normal().string());
    }
    pending_.push_back(std::move(e));
    return true;
}

// The program is closed as a user would: the active window is closed, the boxes that this brings up are
// answered with Enter, and if the program still runs after that it is asked to quit.
bool ScriptRunner::finish(Event& event) {
    if (atEnd_ && !quitting_) {
        atEnd_();
        return false;
    }
    if (ending_ == Ending::Running) {
        WindowId active = desktop_.keyboardWindow();
        ending_ = active ? Ending::Closing : Ending::Quitting;
        if (ending_ == Ending::Closing) {
            firstBox_ = desktop_.nextWindowId();
            event = Event{};
            event.kind = EventKind::CloseRequested;
            event.window = active;
            return true;
        }
    }
    if (ending_ == Ending::Closing) {
        WindowId box = desktop_.keyboardWindow();
        if (box >= firstBox_ && enterPresses_ < maxEnterPresses) {
            ++enterPresses_;
            pressKeys(Chord{VK_RETURN, 0});
            return next(event, 0);
        }
        ending_ = Ending::Quitting;
    }
    if (++quits_ > maxQuits) {
        std::fprintf(stderr, "%s: the program did not end after its script\n", script_.name.c_str());
        std::exit(EXIT_FAILURE);
    }
    event = Event{};
    event.kind = EventKind::Quit;
    return true;
}

} // namespace platform::automation
