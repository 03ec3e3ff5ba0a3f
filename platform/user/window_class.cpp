// Window classes: registration under names compared without regard to case, the lookup that CreateWindow
// uses, and the class words and longs.
#include <cstring>

#include "platform/controls/standard_classes.h"
#include "platform/user/mdi_client_class.h"
#include "platform/user/window_table.h"

namespace platform::user {

namespace {

// Atoms of registered classes start where the original's string atoms do.
constexpr ATOM kFirstAtom = 0xC000;

// Records are held by pointer so that they stay put when the list grows: each window keeps a plain
// WindowClass pointer, which a vector of records would invalidate.
std::vector<std::unique_ptr<WindowClass>>& classes() {
    static std::vector<std::unique_ptr<WindowClass>> list;
    return list;
}

// A name is either text or an atom in the pointer's low 16 bits. A null name counts as atom 0,
// which no class has, since atoms start at 0xC000.
bool sameClass(const WindowClass& c, LPCSTR name) {
    if (IS_INTRESOURCE(name)) return c.atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
    return lstrcmpi(c.name.c_str(), name) == 0;
}

bool global(const WindowClass& c) {
    return (c.style & CS_GLOBALCLASS) != 0 || c.instance == 0;
}

// Matches the exact instance with no fallback, unlike findClass, so registering and unregistering
// concern only the caller's own classes.
auto findEntry(LPCSTR name, HINSTANCE instance) {
    auto& list = classes();
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->instance == instance && sameClass(**it, name)) return it;
    return list.end();
}

ATOM unusedAtom() {
    // The counter is 16 bits wide, so it passes from 0xFFFF to 0 and ends the loop after 0x4000
    // candidates. The lowest free atom wins, so that of an unregistered class can be given out
    // again.
    for (ATOM atom = kFirstAtom; atom != 0; ++atom) {
        bool used = false;
        for (const auto& c : classes())
            used = used || c->atom == atom;
        if (!used) return atom;
    }
    return 0;
}

WindowClass* classOfWindow(HWND window) {
    Window* w = findWindow(window);
    return w ? w->windowClass : nullptr;
}

// The classes the layer itself offers ("button", "edit" ..., "MDICLIENT") are there before the program
// looks for any class. Registering them looks classes up in turn, which the flag lets through.
void ensureSystemClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    controls::registerStandardClasses();
    registerMdiClientClass();
}

} // namespace

WindowClass* findClass(LPCSTR name, HINSTANCE instance) {
    ensureSystemClasses();
    if (!name) return nullptr;
    // Held back until the whole list is searched, because the caller's own class may come after a
    // global one and must win. Among several global ones the first registered is kept.
    WindowClass* fallback = nullptr;
    for (const auto& c : classes()) {
        if (!sameClass(*c, name)) continue;
        if (c->instance == instance) return c.get();
        if (global(*c) && !fallback) fallback = c.get();
    }
    if (fallback) return fallback;
    // A program has one instance; a class registered under another instance handle of it still serves.
    for (const auto& c : classes())
        if (sameClass(*c, name)) return c.get();
    return nullptr;
}

} // namespace platform::user

using namespace platform::user;

ATOM RegisterClass(const WNDCLASS* windowClass) {
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
    // The name must be text: an atom here is a small number, and reading its first character would
    // touch an invalid address.
    if (IS_INTRESOURCE(windowClass->lpszClassName) || !*windowClass->lpszClassName) return 0;
    if (findEntry(windowClass->lpszClassName, windowClass->hInstance) != classes().end()) return 0;
    // Extra bytes are at most what a 16-bit local heap could give one class.
    if (windowClass->cbClsExtra < 0 || windowClass->cbWndExtra < 0 || windowClass->cbClsExtra > 0x7FFF ||
        windowClass->cbWndExtra > 0x7FFF)
        return 0;
    // Nothing reserves the atom until the record joins the list below, so no other registration
    // may come between.
    ATOM atom = unusedAtom();
    if (!atom) return 0;
    auto c = std::make_unique<WindowClass>();
    c->name = windowClass->lpszClassName;
    c->atom = atom;
    c->style = windowClass->style;
    c->procedure = windowClass->lpfnWndProc;
    c->instance = windowClass->hInstance;
    c->icon = windowClass->hIcon;
    c->cursor = windowClass->hCursor;
    c->background = windowClass->hbrBackground;
    // Either the number or the text is filled in, and GetClassInfo turns the one that is set back
    // into a name.
    if (windowClass->lpszMenuName) {
        if (IS_INTRESOURCE(windowClass->lpszMenuName))
            c->menuId = static_cast<WORD>(reinterpret_cast<uintptr_t>(windowClass->lpszMenuName));
        else
            c->menuName = windowClass->lpszMenuName;
    }
    c->windowExtra = windowClass->cbWndExtra;
    c->extra.assign(static_cast<size_t>(windowClass->cbClsExtra), 0);
    classes().push_back(std::move(c));
    return atom;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) {
    if (!className) return FALSE;
    auto it = findEntry(className, instance);
    if (it == classes().end()) return FALSE;
    // CreateWindowEx raises this count and freeWindow lowers it. Erasing the record while it is
    // above 0 would leave windows with a dangling class pointer.
    if ((*it)->windows > 0) return FALSE;
    classes().erase(it);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, LPWNDCLASS windowClass) {
    WindowClass* c = findClass(className, instance);
    if (!c || !windowClass) return FALSE;
    windowClass->style = c->style;
    windowClass->lpfnWndProc = c->procedure;
    windowClass->cbClsExtra = static_cast<int>(c->extra.size());
    windowClass->cbWndExtra = c->windowExtra;
    // The class may come from findClass's fallback, so this can differ from the instance asked
    // for.
    windowClass->hInstance = c->instance;
    windowClass->hIcon = c->icon;
    windowClass->hCursor = c->cursor;
    windowClass->hbrBackground = c->background;
    // A textual menu name points into the class record and lasts only as long as the class stays
    // registered.
    windowClass->lpszMenuName = c->menuId             ? MAKEINTRESOURCE(c->menuId)
                                : c->menuName.empty() ? nullptr
                                                      : c->menuName.c_str();
    // The name as the caller gave it stays valid for as long as the caller's own string does.
    windowClass->lpszClassName = IS_INTRESOURCE(className) ? c->name.c_str() : className;
    return TRUE;
}

int GetClassName(HWND window, LPSTR buffer, int size) {
    WindowClass* c = classOfWindow(window);
    if (!c || !buffer || size <= 0) return 0;
    // One byte is kept for the terminator: with size 5, "button" gives min(6, 4) = 4, so the
    // buffer holds "butt" and 4 is returned.
    int length = static_cast<int>(std::min<size_t>(c->name.size(), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, c->name.data(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

WORD GetClassWord(HWND window, int offset) {
    WindowClass* c = classOfWindow(window);
    if (!c) return 0;
    switch (offset) {
    case GCW_HBRBACKGROUND:
        return c->background;
    case GCW_HCURSOR:
        return c->cursor;
    case GCW_HICON:
        return c->icon;
    case GCW_HMODULE:
        return c->instance;
    case GCW_CBWNDEXTRA:
        // Registration caps both extra sizes at 0x7FFF, so the narrowing cuts neither.
        return static_cast<WORD>(c->windowExtra);
    case GCW_CBCLSEXTRA:
        return static_cast<WORD>(c->extra.size());
    case GCW_STYLE:
        return c->style;
    case GCW_ATOM:
        return c->atom;
    default:
        break;
    }
    WORD value = 0;
    readExtra(c->extra, offset, value);
    return value;
}

// Changes the record that every window of the class shares, not just this window. The atom and the
// two sizes have no case here, though GetClassWord reads them.
WORD SetClassWord(HWND window, int offset, WORD value) {
    WindowClass* c = classOfWindow(window);
    if (!c) return 0;
    // Read first, since the cases below overwrite it.
    WORD previous = GetClassWord(window, offset);
    switch (offset) {
    case GCW_HBRBACKGROUND:
        c->background = value;
        return previous;
    case GCW_HCURSOR:
        c->cursor = value;
        return previous;
    case GCW_HICON:
        c->icon = value;
        return previous;
    case GCW_HMODULE:
        c->instance = value;
        return previous;
    case GCW_STYLE:
        c->style = value;
        return previous;
    default:
        break;
    }
    return writeExtra(c->extra, offset, value) ? previous : 0;
}
