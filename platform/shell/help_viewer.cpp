// WinHelp and the help window: one top-level window of the layer's own that shows a help file as a page
// of headings, paragraphs, list items and verbatim lines, wrapped to the window's width, with a vertical
// scroll bar, the keys Up, Down, Page Up, Page Down, Home and End, and the mouse wheel. Its caption is the
// help's title. Asking for another file replaces the page; HELP_QUIT closes the window.
//
// Sections: fonts and layout; painting and scrolling; the window; WinHelp.
#include <algorithm>
#include <memory>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/shell.h"
#include "platform/api/user.h"
#include "platform/shell/shell_private.h"

namespace platform::shell {

namespace {

// ---- Fonts and layout ----

constexpr const char* kHelpClass = "HelpViewer";
// Left and right margin of the text, and also the space above the title and below the last block.
constexpr int kMargin = 12;
constexpr int kBulletIndent = 16;

struct HelpFonts {
    HFONT body = 0;
    HFONT bold = 0;
    HFONT heading = 0;
    HFONT title = 0;
    HFONT fixed = 0;
};

HFONT makeFont(int points, int weight, BYTE pitchAndFamily, const char* face) {
    // Converts points to pixels at 96 per inch; the 36 is half of 72 and rounds. For 10 points,
    // (960 + 36) / 72 gives 13. The negative height asks for character height, without the
    // internal leading.
    return CreateFont(-(points * 96 + 36) / 72, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitchAndFamily, face);
}

HelpFonts makeFonts() {
    return HelpFonts{makeFont(10, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"),
                     makeFont(10, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"),
                     makeFont(13, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"),
                     makeFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"),
                     makeFont(10, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New")};
}

void deleteFonts(HelpFonts& fonts) {
    for (HFONT f : {fonts.body, fonts.bold, fonts.heading, fonts.title, fonts.fixed})
        if (f) DeleteObject(f);
    // Clearing the handles makes a second call harmless: it finds only zeros and deletes nothing.
    fonts = HelpFonts{};
}

// A block of the page (the title is the first), placed in page coordinates.
struct PlacedBlock {
    HelpBlock::Kind kind;
    bool isTitle = false;
    std::string text;
    RECT rect{};
};

// All state of the one help window. The page is derived from document, fonts and client width, so
// a change to any of them needs layOut and then updateScrollBar. The fonts belong to this struct
// but have no destructor; whoever drops it calls deleteFonts first.
struct HelpWindow {
    HWND window = 0;
    std::string path;
    HelpDocument document;
    HelpFonts fonts;
    std::vector<PlacedBlock> page;
    int pageHeight = 0;
    int scroll = 0;     // the page's pixel row at the client area's top
    int lineHeight = 1; // one scroll-bar line
};

// The slot is shared by the window procedure and WinHelp. It is filled by openHelpWindow and
// emptied on WM_NCDESTROY, so an empty slot means no help window exists.
std::unique_ptr<HelpWindow>& helpWindow() {
    static std::unique_ptr<HelpWindow> help;
    return help;
}

HFONT fontOf(const HelpFonts& fonts, const PlacedBlock& b) {
    if (b.isTitle) return fonts.title;
    switch (b.kind) {
    case HelpBlock::Kind::Heading:
        return fonts.heading;
    case HelpBlock::Kind::Subheading:
        return fonts.bold;
    case HelpBlock::Kind::Verbatim:
        return fonts.fixed;
    default:
        return fonts.body;
    }
}

UINT formatOf(const PlacedBlock& b) {
    // Verbatim lines break only at their own '\n', never at the window's width. DT_NOPREFIX shows
    // '&' as itself instead of underlining the next character. Measuring and painting both use
    // this format, so the two agree.
    return b.kind == HelpBlock::Kind::Verbatim ? DT_EXPANDTABS | DT_NOPREFIX : DT_WORDBREAK | DT_NOPREFIX;
}

// The space above a block: more before headings, so that sections stand apart.
int spaceAbove(const PlacedBlock& b, int line) {
    if (b.isTitle) return kMargin;
    switch (b.kind) {
    case HelpBlock::Kind::Heading:
        // With a line height of 16, a heading gets 24 pixels above it, a subheading 16, an item 4
        // and other blocks 8.
        return line * 3 / 2;
    case HelpBlock::Kind::Subheading:
        return line;
    case HelpBlock::Kind::Item:
        return line / 4;
    default:
        return line / 2;
    }
}

// Rebuilds the page from the document: each block is measured in its own font at the current width
// and placed below the one before it. Scroll is left alone, so callers follow with
// updateScrollBar, which fits it to the new height.
void layOut(HelpWindow& help) {
    RECT client;
    GetClientRect(help.window, &client);
    // A very narrow window still wraps at 40 pixels, so the measuring rectangle never has a zero
    // or negative width.
    int textWidth = std::max(40, client.right - 2 * kMargin);
    HDC dc = GetDC(help.window);
    TEXTMETRIC metrics;
    HGDIOBJ old = SelectObject(dc, help.fonts.body);
    GetTextMetrics(dc, &metrics);
    help.lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    help.page.clear();
    help.page.push_back(PlacedBlock{HelpBlock::Kind::Heading, true, help.document.title, {}});
    for (const HelpBlock& b : help.document.blocks)
        help.page.push_back(PlacedBlock{b.kind, false, b.text, {}});
    int y = 0;
    for (PlacedBlock& b : help.page) {
        y += spaceAbove(b, help.lineHeight);
        int left = kMargin + (b.kind == HelpBlock::Kind::Item ? kBulletIndent : 0);
        SelectObject(dc, fontOf(help.fonts, b));
        RECT r{static_cast<int16_t>(left), static_cast<int16_t>(y), static_cast<int16_t>(kMargin + textWidth),
               static_cast<int16_t>(y)};
        // DT_CALCRECT draws nothing; it sets the rectangle's bottom to the height the text needs.
        // The rectangle starts with no height, so an empty guess is enough.
        DrawText(dc, b.text.c_str(), static_cast<int>(b.text.size()), &r, formatOf(b) | DT_CALCRECT);
        b.rect = r;
        // The next block's top is cast to 16 bits, so y stops at 30000, which leaves room for the
        // spacing below the limit of 32767.
        y = std::min(r.bottom, static_cast<int16_t>(30000));
    }
    // Putting the old font back leaves none of the help fonts selected in the context, so
    // deleteFonts can delete them later.
    SelectObject(dc, old);
    ReleaseDC(help.window, dc);
    help.pageHeight = y + kMargin;
}

// ---- Painting and scrolling ----

int maxScroll(const HelpWindow& help) {
    RECT client;
    GetClientRect(help.window, &client);
    // The last scroll position puts the page's end at the client's bottom: a page of 1000 in a
    // client of 400 gives 600. A page that fits gives 0.
    return std::max(0, help.pageHeight - client.bottom);
}

void updateScrollBar(HelpWindow& help) {
    int limit = maxScroll(help);
    // A wider window wraps less and shortens the page, so a scroll position that was valid before
    // may now lie past the end.
    help.scroll = std::clamp(help.scroll, 0, limit);
    // No redraw here, because SetScrollPos below redraws the bar with both values set.
    SetScrollRange(help.window, SB_VERT, 0, limit, FALSE);
    SetScrollPos(help.window, SB_VERT, help.scroll, TRUE);
}

void scrollTo(HelpWindow& help, int position) {
    int target = std::clamp(position, 0, maxScroll(help));
    // At either end of the page nothing moves, so the repaint is skipped.
    if (target == help.scroll) return;
    help.scroll = target;
    SetScrollPos(help.window, SB_VERT, help.scroll, TRUE);
    InvalidateRect(help.window, nullptr, TRUE);
}

// Draws the blocks where layOut placed them, moved up by the scroll position. Nothing is measured
// here, so the page must be laid out before it is painted.
void paint(HelpWindow& help) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(help.window, &ps);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ old = SelectObject(dc, help.fonts.body);
    for (const PlacedBlock& b : help.page) {
        RECT r = b.rect;
        OffsetRect(&r, 0, -help.scroll);
        RECT visible;
        // Blocks outside the area to be repainted are skipped, which keeps scrolling a long page
        // cheap.
        if (!IntersectRect(&visible, &r, &ps.rcPaint)) continue;
        SelectObject(dc, fontOf(help.fonts, b));
        if (b.kind == HelpBlock::Kind::Item) {
            // The bullet fills the indent that layOut left: from 12 to 28, where the item's text
            // begins. 0x95 is the bullet in Windows-1252.
            RECT bullet{static_cast<int16_t>(kMargin), r.top, r.left, r.bottom};
            DrawText(dc, "\x95", 1, &bullet, DT_NOPREFIX);
        }
        DrawText(dc, b.text.c_str(), static_cast<int>(b.text.size()), &r, formatOf(b));
    }
    SelectObject(dc, old);
    EndPaint(help.window, &ps);
}

void scrollCommand(HelpWindow& help, UINT code, int thumb) {
    RECT client;
    GetClientRect(help.window, &client);
    // A page step keeps one line of the old view in sight: a client of 400 with lines of 16 moves
    // 384. In a window lower than two lines it still moves one line.
    int pageStep = std::max(help.lineHeight, client.bottom - help.lineHeight);
    switch (code) {
    case SB_LINEUP:
        return scrollTo(help, help.scroll - help.lineHeight);
    case SB_LINEDOWN:
        return scrollTo(help, help.scroll + help.lineHeight);
    case SB_PAGEUP:
        return scrollTo(help, help.scroll - pageStep);
    case SB_PAGEDOWN:
        return scrollTo(help, help.scroll + pageStep);
    case SB_TOP:
        return scrollTo(help, 0);
    case SB_BOTTOM:
        return scrollTo(help, maxScroll(help));
    // Tracking is handled like the final position, so the page follows the thumb while it is
    // dragged.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return scrollTo(help, thumb);
    default:
        return;
    }
}

// Turns a key into the matching scroll-bar command, so keys and bar share steps and limits. False
// tells the caller that the key is free for other use.
bool keyScroll(HelpWindow& help, WPARAM key) {
    static constexpr std::pair<UINT, UINT> kKeys[] = {
        {VK_UP, SB_LINEUP}, {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},  {VK_NEXT, SB_PAGEDOWN},
        {VK_HOME, SB_TOP},  {VK_END, SB_BOTTOM},    {VK_SPACE, SB_PAGEDOWN}};
    for (auto [vk, code] : kKeys)
        if (vk == key) {
            scrollCommand(help, code, 0);
            return true;
        }
    return false;
}

// ---- The window ----

LRESULT helpProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::unique_ptr<HelpWindow>& slot = helpWindow();
    // While CreateWindow runs, slot->window is still 0, so the messages of creation take this way
    // and never reach a page that is not yet laid out.
    if (!slot || slot->window != window) return DefWindowProc(window, message, wParam, lParam);
    HelpWindow& help = *slot;
    switch (message) {
    case WM_PAINT:
        paint(help);
        return 0;
    case WM_SIZE:
        // The line breaks depend on the width. The layout comes first because the scroll limit is
        // computed from the new page height.
        layOut(help);
        updateScrollBar(help);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_VSCROLL:
        // The 16-bit message layout: the scroll code is in wParam and the thumb position in the
        // low word of lParam.
        scrollCommand(help, wParam, static_cast<int16_t>(LOWORD(lParam)));
        return 0;
    case WM_MOUSEWHEEL:
        // One wheel notch is 120 and moves three lines. Turning forward is positive and lowers the
        // scroll position: with lines of 16, +120 moves the page back by 48.
        scrollTo(help, help.scroll - static_cast<int16_t>(wParam) / 120 * 3 * help.lineHeight);
        return 0;
    case WM_KEYDOWN:
        if (keyScroll(help, wParam)) return 0;
        if (wParam == VK_ESCAPE) DestroyWindow(window);
        return 0;
    case WM_NCDESTROY: {
        // The last message of the window. Default handling runs while the state still exists;
        // after slot.reset() the reference help is dangling and must not be used.
        LRESULT result = DefWindowProc(window, message, wParam, lParam);
        deleteFonts(help.fonts);
        slot.reset();
        return result;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

void registerHelpClass() {
    WNDCLASS existing;
    // The class outlives the window, so opening help again after closing it finds the class
    // registered.
    if (GetClassInfo(0, kHelpClass, &existing)) return;
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = helpProcedure;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hIcon = LoadIcon(0, IDI_QUESTION);
    // A class background may be a system colour index plus one, so that index 0 differs from no
    // brush.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kHelpClass;
    RegisterClass(&wc);
}

// The help window, made on first use at the right of the screen.
HelpWindow* openHelpWindow() {
    std::unique_ptr<HelpWindow>& slot = helpWindow();
    if (slot) return slot.get();
    registerHelpClass();
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // On a 640 by 480 screen this gives 560 by 400, placed at x = 64 and y = 26.
    int width = std::min(560, screenWidth), height = std::min(screenHeight * 5 / 6, 640);
    slot = std::make_unique<HelpWindow>();
    slot->fonts = makeFonts();
    HWND window = CreateWindow(kHelpClass, "Help", WS_OVERLAPPEDWINDOW | WS_VSCROLL, screenWidth - width - 16,
                               (screenHeight - height) / 3, width, height, 0, 0, 0, nullptr);
    // With slot->window still 0, the procedure has not cleaned up after a failed creation, so
    // fonts and slot are released here. Otherwise the next call would return a state without a
    // window.
    if (!window) {
        deleteFonts(slot->fonts);
        slot.reset();
        return nullptr;
    }
    slot->window = window;
    return slot.get();
}

// Replaces the page and brings the window forward. The window is created hidden, so this is also
// what first makes it visible.
void show(HelpWindow& help, std::string path, HelpDocument document, std::optional<size_t> at) {
    help.path = std::move(path);
    help.document = std::move(document);
    SetWindowText(help.window, help.document.title.c_str());
    layOut(help);
    // The page holds the title at index 0, so block n is at n + 1. A heading at 500 scrolls to
    // 488, leaving the margin above it; updateScrollBar then clamps this if the heading is near
    // the end.
    help.scroll = at ? help.page[*at + 1].rect.top - kMargin : 0;
    updateScrollBar(help);
    InvalidateRect(help.window, nullptr, TRUE);
    if (IsIconic(help.window)) ShowWindow(help.window, SW_RESTORE);
    ShowWindow(help.window, SW_SHOWNORMAL);
    SetActiveWindow(help.window);
    UpdateWindow(help.window);
}

} // namespace

} // namespace platform::shell

// File and keyword are checked before the window is opened or changed, so a request that fails
// returns FALSE and leaves the present page as it was. HELP_QUIT succeeds even when no window is
// open.
BOOL WinHelp(HWND, LPCSTR helpFile, UINT command, LPARAM data) {
    using namespace platform::shell;
    if (command == HELP_QUIT) {
        // Destroying the window is enough: its WM_NCDESTROY deletes the fonts and empties the
        // slot.
        if (HelpWindow* help = helpWindow().get()) DestroyWindow(help->window);
        return TRUE;
    }
    if (command != HELP_INDEX && command != HELP_KEY) return FALSE;
    std::optional<HelpDocument> document = readHelpFile(helpFile);
    if (!document) return FALSE;
    std::optional<size_t> at;
    if (command == HELP_KEY) {
        // For HELP_KEY, data carries a pointer to the keyword; a null one counts as not found.
        const char* keyword = reinterpret_cast<const char*>(data);
        at = keyword ? findHeading(*document, keyword) : std::nullopt;
        if (!at) return FALSE;
    }
    HelpWindow* help = openHelpWindow();
    if (!help) return FALSE;
    show(*help, helpFile, std::move(*document), at);
    return TRUE;
}
