// A small program of the layer for the end-to-end test of the desktop host: it starts the desktop driver,
// takes commands on standard input (windows, their pixels, the clipboard) and prints every
// host event as one line on standard output.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "platform/host/host.h"
#include "platform/host/sdl/sdl_driver.h"

namespace {

using namespace platform::host;

// The probe keeps the pixels of its windows itself, so that it can show them again when the
// desktop asks; the colour is the one a window is refilled with after a change of size.
struct ProbeWindow {
    Surface surface;
    Pixel color = 0;
};

std::map<WindowId, ProbeWindow> windows;

// The value of the kind is the index, so the names must stand in the order of the EventKind
// enumerators, and a new kind needs its name at the same place.
const char* kindName(EventKind kind) {
    constexpr const char* names[] = {"Quit",      "KeyDown",       "KeyUp",       "Char",      "MouseMove",
                                     "MouseDown", "MouseUp",       "MouseWheel",  "DropFiles", "Moved",
                                     "Resized",   "Activated",     "Deactivated", "Exposed",   "Minimized",
                                     "Restored",  "CloseRequested"};
    return names[static_cast<int>(kind)];
}

// The tests compare whole lines, such as "KeyDown w=1 vk=0x46 mod=2 rep=0", so a change of format
// here has to be made there too. Kinds without a case print just their name and window.
void print(const Event& e) {
    std::printf("%s w=%u", kindName(e.kind), e.window);
    switch (e.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp:
        std::printf(" vk=0x%02X mod=%u rep=%d", e.virtualKey, e.modifiers, e.repeat ? 1 : 0);
        break;
    case EventKind::Char:
        // Without the cast a signed char of 0xE9 would be widened with its sign and print as
        // 0xFFFFFFE9.
        std::printf(" ch=0x%02X mod=%u", static_cast<unsigned char>(e.character), e.modifiers);
        break;
    case EventKind::MouseMove:
        std::printf(" x=%d y=%d", e.x, e.y);
        break;
    case EventKind::MouseDown:
    case EventKind::MouseUp:
        std::printf(" x=%d y=%d b=%d clicks=%d mod=%u", e.x, e.y, e.button, e.clicks, e.modifiers);
        break;
    case EventKind::MouseWheel:
        std::printf(" x=%d y=%d delta=%d", e.x, e.y, e.wheelDelta);
        break;
    case EventKind::Moved:
        std::printf(" x=%d y=%d", e.x, e.y);
        break;
    case EventKind::Resized:
        std::printf(" width=%d height=%d", e.width, e.height);
        break;
    case EventKind::DropFiles:
        std::printf(" x=%d y=%d", e.x, e.y);
        for (const std::string& f : e.files)
            std::printf(" %s", f.c_str());
        break;
    default:
        break;
    }
    std::printf("\n");
    // Output to a pipe is buffered in blocks, so without the flush a reader would wait for a line
    // that has already been printed.
    std::fflush(stdout);
}

// Right and bottom are exclusive: 10 10 60 40 colours columns 10 to 59 and rows 10 to 39. The
// loops stay within the surface, so a rectangle that reaches beyond it writes no pixel outside.
void fill(ProbeWindow& w, const RECT& r, Pixel color) {
    for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, w.surface.height); ++y)
        for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, w.surface.width); ++x)
            w.surface.row(y)[x] = color;
    w.surface.markDirty(r);
}

void presentDirty(WindowId id, ProbeWindow& w) {
    RECT dirty = w.surface.takeDirty();
    // A rectangle without width means that nothing has changed, and the driver is not called.
    if (dirty.left < dirty.right) driver().present(id, w.surface, dirty);
}

// Clipboard text travels as hex digits because it may hold line ends and blanks, which would break
// up the line-based exchange. The unsigned loop variable keeps bytes above 0x7F at two digits.
std::string hexOf(const std::string& bytes) {
    std::string out;
    char digits[3];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", c);
        out += digits;
    }
    return out;
}

// The reverse of hexOf: "4261" gives "Ba". The input must consist of hex digits, and a single
// digit left over at the end is ignored.
std::string bytesOf(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Four edges, not a position and a size. Numbers missing at the end of the command count as 0.
RECT readRect(std::istringstream& in) {
    int l = 0, t = 0, r = 0, b = 0;
    in >> l >> t >> r >> b;
    return RECT{static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r),
                static_cast<int16_t>(b)};
}

// The word must be there and be hex, since stoul throws when it finds no digits.
Pixel readColor(std::istringstream& in) {
    std::string hex;
    in >> hex;
    return static_cast<Pixel>(std::stoul(hex, nullptr, 16));
}

// Runs one command; false when the probe is to end.
bool run(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    WindowId id = 0;
    if (command == "window") {
        RECT r = readRect(in);
        Pixel color = readColor(in);
        id = driver().createWindow(r, "Probe \xE9");
        ProbeWindow& w = windows[id];
        w.color = color;
        w.surface.resize(r.right - r.left, r.bottom - r.top);
        fill(w, RECT{0, 0, static_cast<int16_t>(w.surface.width), static_cast<int16_t>(w.surface.height)},
             color);
        // The pixels are handed over before the window is shown and raised.
        presentDirty(id, w);
        driver().showWindow(id, true);
        driver().raiseWindow(id);
        // The id is the caller's only handle for later commands, and this line comes before the
        // closing "ok window".
        std::printf("window %u\n", id);
    } else if (command == "fill") {
        in >> id;
        RECT r = readRect(in);
        Pixel color = readColor(in);
        // An unknown id changes nothing, but the command is still answered with ok.
        if (auto it = windows.find(id); it != windows.end()) {
            fill(it->second, r, color);
            presentDirty(id, it->second);
        }
    } else if (command == "rect") {
        in >> id;
        RECT r = readRect(in);
        if (auto it = windows.find(id); it != windows.end()) {
            driver().setWindowRect(id, r);
            ProbeWindow& w = it->second;
            // The new surface is filled whole in the window's own colour, so areas coloured by
            // earlier fill commands are gone after a rect.
            w.surface.resize(r.right - r.left, r.bottom - r.top);
            fill(w, RECT{0, 0, static_cast<int16_t>(w.surface.width), static_cast<int16_t>(w.surface.height)},
                 w.color);
            presentDirty(id, w);
        }
    } else if (command == "raise") {
        in >> id;
        driver().raiseWindow(id);
    } else if (command == "hide") {
        in >> id;
        driver().showWindow(id, false);
    } else if (command == "destroy") {
        in >> id;
        driver().destroyWindow(id);
        // With its pixels dropped, a late Exposed event for this window finds nothing to present.
        windows.erase(id);
    } else if (command == "copy") {
        std::string hex;
        in >> hex;
        driver().setClipboardText(bytesOf(hex));
    } else if (command == "paste") {
        auto text = driver().clipboardText();
        // An empty clipboard text prints nothing after "paste ", which keeps it apart from "none",
        // no text at all.
        std::printf("paste %s\n", text ? hexOf(*text).c_str() : "none");
    } else if (command == "block") {
        // One wait without a time limit, for the test of signals that end it.
        std::printf("ok block\n");
        // The answer has to go out before the wait: the test sends its signal once it has read
        // this line. The usual ok at the end is skipped.
        std::fflush(stdout);
        Event e;
        if (driver().waitEvent(e, UINT32_MAX)) print(e);
        return e.kind != EventKind::Quit;
    } else if (command == "quit") {
        return false;
    }
    // Unknown words are answered as well, so a sender never hangs on a mistyped command.
    std::printf("ok %s\n", command.c_str());
    std::fflush(stdout);
    return true;
}

// The commands that have arrived on standard input, without waiting for more.
bool runInput(std::string& pending) {
    // A time limit of 0 makes poll return at once, so this never holds up the event loop in main.
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    while (poll(&ready, 1, 0) > 0) {
        char chunk[1024];
        ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        // End of input ends the probe too, so it does not outlive the program that started it.
        if (n <= 0) return false;
        pending.append(chunk, static_cast<size_t>(n));
        // One read may bring several lines or part of one. The unfinished rest stays in the
        // caller's string until a later call completes it.
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!run(line)) return false;
        }
    }
    return true;
}

} // namespace

int main() {
    std::string error;
    auto desktop = createSdlDriver(error);
    if (!desktop) {
        std::fprintf(stderr, "desktop_probe: %s\n", error.c_str());
        return 2;
    }
    // Must come before the first use of driver().
    installDriver(std::move(desktop));
    SIZE screen = driver().screenSize();
    // The first line printed, which the tests take as the sign that the probe is ready.
    std::printf("screen %d %d\n", screen.cx, screen.cy);
    std::fflush(stdout);
    std::string pending;
    // One thread serves both sides: commands are run between waits of at most 20 ms, so a command
    // is taken up soon even when no event arrives.
    while (runInput(pending)) {
        Event e;
        if (!driver().waitEvent(e, 20)) continue;
        print(e);
        // The Quit line is printed before the loop ends, as the signal test looks for it.
        if (e.kind == EventKind::Quit) break;
        // The desktop has lost the window's contents, so the whole kept surface is presented,
        // whether or not any of it is marked as changed.
        if (e.kind == EventKind::Exposed)
            if (auto it = windows.find(e.window); it != windows.end())
                driver().present(e.window, it->second.surface,
                                 RECT{0, 0, static_cast<int16_t>(it->second.surface.width),
                                      static_cast<int16_t>(it->second.surface.height)});
    }
    windows.clear();
    removeDriver();
    return 0;
}
