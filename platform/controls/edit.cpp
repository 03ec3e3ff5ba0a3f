// The "edit" class: one line of text with a selection, a caret and horizontal scrolling. It types,
// deletes, cuts, copies, pastes and undoes one step (a run of typing counts as one), selects with the
// mouse (a double click takes a word) and with Shift and the arrows, Home and End, moves by words with
// Ctrl, and tells its parent EN_SETFOCUS, EN_KILLFOCUS, EN_UPDATE, EN_CHANGE and EN_MAXTEXT.
//
// Sections: state; text changes; geometry and scrolling; painting; keys and characters; the mouse;
// messages.
#include <algorithm>
#include <cstring>

#include "platform/controls/controls_private.h"

namespace platform::controls {

namespace {

// ---- State ----

constexpr int kDefaultLimit = 30000;
// The largest count a 16-bit word holds; EM_LIMITTEXT with 0 also selects it.
constexpr int kMaximumLimit = 0xFFFF;
constexpr int kMargin = 2;
constexpr char kPasswordChar = '*';

// One undo step: the text with both ends of its selection, so that undoing brings the selection
// back too.
struct Snapshot {
    std::string text;
    int anchor = 0;
    int caret = 0;
};

// Anchor and caret are boundaries between characters, from 0 to the text's size, and are equal
// when nothing is selected. The anchor may lie after the caret, so code that needs an ordered
// range goes through selectionStart and selectionEnd. Code that changes the text must bring both
// back into range and call storeText.
struct EditState {
    std::string text;
    int anchor = 0; // the fixed end of the selection
    int caret = 0;  // the moving end, where the caret stands
    // Index of the character drawn at the left margin; everything before it is scrolled out of
    // view.
    int firstVisible = 0;
    int limit = kDefaultLimit;
    bool modified = false;
    // Empty until the first change. After an undo it holds the state just left, so a second undo
    // brings that back.
    std::optional<Snapshot> undo;
    bool typing = false; // the last change was typed, so further typing joins its undo step
    bool focused = false;
    bool selecting = false; // the mouse is captured and drags the selection
    // 0 shows the text itself; any other value is drawn for each character and blocks copying and
    // cutting.
    char passwordChar = 0;
    HFONT font = 0;
};

// The table owns each state through a pointer, so a reference to one stays valid while other edits
// come and go, but not past its own WM_NCDESTROY.
StateTable<EditState>& edits() {
    static StateTable<EditState> table;
    return table;
}

int selectionStart(const EditState& s) {
    return std::min(s.anchor, s.caret);
}
int selectionEnd(const EditState& s) {
    return std::max(s.anchor, s.caret);
}
bool hasSelection(const EditState& s) {
    return s.anchor != s.caret;
}
int length(const EditState& s) {
    return static_cast<int>(s.text.size());
}
bool readOnly(HWND window) {
    return (controlStyle(window) & ES_READONLY) != 0;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// ---- Geometry and scrolling ----

// What is drawn for the text: the text itself, or the password character in its place.
std::string shownText(const EditState& s) {
    // The password string is as long as the text, so positions and ranges mean the same in both.
    return s.passwordChar ? std::string(s.text.size(), s.passwordChar) : s.text;
}

// A reversed range measures 0 rather than a negative width; placeCaret depends on this when it
// adds one direction and subtracts the other.
int widthOf(HDC dc, const std::string& shown, int from, int to) {
    if (to <= from) return 0;
    return LOWORD(GetTextExtent(dc, shown.data() + from, to - from));
}

int lineTop(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    int height = fontHeight(dc);
    // Centres the line: a client height of 24 with a 16-pixel font gives 4. A font taller than the
    // window starts at 0.
    return std::max(0, (client.bottom - height) / 2);
}

int textAreaWidth(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return std::max(1, client.right - 2 * kMargin);
}

// Scrolls so that the caret is in view; a jump past either edge brings a quarter of the width of context.
void scrollToCaret(HWND window, EditState& s) {
    FontDC m(window, s.font);
    std::string shown = shownText(s);
    int area = textAreaWidth(window);
    // The text may have become shorter since the last scroll, which would leave this index past
    // its end.
    s.firstVisible = std::clamp(s.firstVisible, 0, length(s));
    if (s.caret < s.firstVisible) {
        // With 10-pixel characters, an area of 100 and the caret at 30, the loop stops at 28: two
        // characters fit in less than 25 pixels and a third does not. Going left therefore shows a
        // little of what precedes the caret.
        int first = s.caret;
        while (first > 0 && widthOf(m.dc(), shown, first - 1, s.caret) < area / 4)
            --first;
        s.firstVisible = first;
    } else if (widthOf(m.dc(), shown, s.firstVisible, s.caret) >= area) {
        // The same measures with the view starting at 10 put the caret 200 pixels in, past the
        // edge. Walking back while the width is below 75 gives 23, which leaves the caret 70
        // pixels from the margin and room to type on.
        int first = s.caret;
        while (first > 0 && widthOf(m.dc(), shown, first - 1, s.caret) < area * 3 / 4)
            --first;
        s.firstVisible = first;
    }
    // Text shorter than the window is shown from its start.
    if (s.firstVisible > 0 && widthOf(m.dc(), shown, 0, length(s)) < area) s.firstVisible = 0;
}

// The character position nearest to a client x: the boundary between characters closest to it.
int positionAt(HWND window, const EditState& s, int x) {
    FontDC m(window, s.font);
    std::string shown = shownText(s);
    // Turns the client x into a distance from the start of the whole text by adding the width
    // scrolled away. An x left of the window thus finds positions before firstVisible, which
    // dragging relies on.
    int target = x - kMargin + widthOf(m.dc(), shown, 0, s.firstVisible);
    int low = 0;
    int high = length(s);
    // Binary search for the last boundary at or before the target. Rounding the middle up makes
    // low advance when two candidates are left; rounding down would loop for ever. With five
    // 10-pixel characters and a target of 27, it tries 3, 1 and 2 and ends at 2.
    while (low < high) {
        int middle = (low + high + 1) / 2;
        if (widthOf(m.dc(), shown, 0, middle) <= target)
            low = middle;
        else
            high = middle - 1;
    }
    // Chooses between the boundaries on either side: for a target of 27 the distances are 7 and 3,
    // so 2 becomes 3. A tie stays on the left one, and past the last character there is nothing to
    // compare.
    if (low < length(s)) {
        int left = widthOf(m.dc(), shown, 0, low);
        int right = widthOf(m.dc(), shown, 0, low + 1);
        if (target - left > right - target) ++low;
    }
    return low;
}

void placeCaret(HWND window, const EditState& s) {
    // The caret exists only while the edit has the focus, so there is nothing to place otherwise.
    if (!s.focused) return;
    FontDC m(window, s.font);
    std::string shown = shownText(s);
    // EM_SETSEL can move the caret without scrolling, leaving it before the first visible
    // character. Then the first width is 0 and the second is subtracted: caret 3, first visible 5
    // and 10-pixel characters give 2 - 20 = -18, outside the window.
    int x = kMargin + widthOf(m.dc(), shown, s.firstVisible, s.caret) -
            (s.caret < s.firstVisible ? widthOf(m.dc(), shown, s.caret, s.firstVisible) : 0);
    placeEditCaret(window, x, lineTop(window, m.dc()));
}

// Scrolling comes first because both the painting and the caret's x are measured from
// firstVisible. The background need not be erased, since paint fills the whole client area.
void refresh(HWND window, EditState& s) {
    scrollToCaret(window, s);
    InvalidateRect(window, nullptr, FALSE);
    placeCaret(window, s);
}

// ---- Painting ----

void paint(HWND window, EditState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    HGDIOBJ oldFont = SelectObject(dc, fontOrSystem(s.font));
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = controlColors(window, dc, CTLCOLOR_EDIT);
    FillRect(dc, &client, background);
    // Must follow controlColors, where the parent may set its own text colour on this DC.
    if (!IsWindowEnabled(window)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    RECT area = client;
    InflateRect(&area, -kMargin, 0);
    // Set after the background is filled, so the margins are painted but characters cannot run
    // into them.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);

    std::string shown = shownText(s);
    int top = lineTop(window, dc);
    int height = fontHeight(dc);
    bool showSelection = s.focused || (controlStyle(window) & ES_NOHIDESEL);
    int from = s.firstVisible;
    // A hidden selection is placed at the end of the text, which makes the highlighted run empty.
    // A visible one is cut off at the first visible character.
    int selStart = showSelection ? std::max(selectionStart(s), from) : length(s);
    int selEnd = showSelection ? std::max(selectionEnd(s), from) : length(s);
    SetBkMode(dc, TRANSPARENT);
    int x = kMargin;
    // Draws the characters from a up to b and moves x on by their width, so the runs must be
    // called from left to right. An empty run draws nothing and leaves x alone, which spares the
    // calls below any special cases.
    auto run = [&](int a, int b, bool selected) {
        if (b <= a) return;
        int w = widthOf(dc, shown, a, b);
        if (selected) {
            RECT r;
            SetRect(&r, x, top, x + w, top + height);
            fillSolid(dc, r, GetSysColor(COLOR_HIGHLIGHT));
            COLORREF old = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            TextOut(dc, x, top, shown.data() + a, b - a);
            SetTextColor(dc, old);
        } else {
            TextOut(dc, x, top, shown.data() + a, b - a);
        }
        x += w;
    };
    // Only what fits the window is drawn: the characters up to the first one that reaches its right edge.
    int end = from;
    int areaWidth = area.right - kMargin;
    // The last character taken may reach past the edge; the clip region cuts it off.
    while (end < length(s) && widthOf(dc, shown, from, end) < areaWidth)
        ++end;
    // With 2 to 10 in view and 4 to 6 selected, the runs are 2-4, 4-6 and 6-10. The minimums empty
    // whatever lies beyond the visible end.
    run(from, std::min(selStart, end), false);
    run(std::min(selStart, end), std::min(selEnd, end), true);
    run(std::min(selEnd, end), end, false);

    // The control's font belongs to whoever set it, so it must not stay selected when the DC is
    // given back.
    SelectObject(dc, oldFont);
    EndPaint(window, &ps);
}

// ---- Text changes ----

void beep() {
    MessageBeep(0);
}

// Tells the parent about a change: EN_UPDATE before the new text is shown, EN_CHANGE after. The parent
// may destroy the edit meanwhile, so the state is looked up again.
void announceChange(HWND window) {
    notifyParent(window, EN_UPDATE);
    if (!edits().find(window)) return;
    // Paints at once instead of waiting for the message queue, so the new text is on the screen
    // when EN_CHANGE arrives.
    UpdateWindow(window);
    notifyParent(window, EN_CHANGE);
}

// Keeps the default procedure's copy of the window text equal to the state, because WM_GETTEXT is
// left to that procedure. It is called directly, since sending WM_SETTEXT to the window would come
// back through setText and reset the selection and undo.
void storeText(HWND window, EditState& s) {
    DefWindowProc(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text.c_str()));
}

// Must run before the text changes. Typing "abc" stores one snapshot, before the "a"; the next two
// characters find typing already set and keep it, so one undo removes all three. Moving the caret
// or any other edit clears the flag, and the next character starts a new step.
void saveUndo(EditState& s, bool typing) {
    if (!(typing && s.typing) || !s.undo) s.undo = Snapshot{s.text, s.anchor, s.caret};
    s.typing = typing;
}

std::string convertCase(HWND window, std::string text) {
    DWORD style = controlStyle(window);
    if (style & ES_UPPERCASE) AnsiUpper(text.data());
    if (style & ES_LOWERCASE) AnsiLower(text.data());
    return text;
}

// Replaces the selection by the text, as much of it as the limit leaves room for. One line only: the
// text ends at its first line break. Returns false when nothing could be inserted of a non-empty text.
bool replaceSelection(HWND window, EditState& s, std::string text, bool typing) {
    text = convertCase(window, text.substr(0, text.find_first_of("\r\n")));
    int start = selectionStart(s);
    int end = selectionEnd(s);
    // The selected characters make room, as they are about to go: limit 10, length 8 and 3
    // selected leave 10 - 5 = 5. Text already longer than the limit leaves 0, never a negative
    // count.
    int room = std::max(0, s.limit - (length(s) - (end - start)));
    bool truncated = static_cast<int>(text.size()) > room;
    if (truncated) text.resize(static_cast<size_t>(room));
    // Nothing goes in and nothing comes out, so no undo step is used up and no change is
    // announced; the parent hears only that the limit was reached.
    if (text.empty() && start == end) {
        if (truncated) notifyParent(window, EN_MAXTEXT);
        return !truncated;
    }
    saveUndo(s, typing);
    s.text.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), text);
    // The selection collapses behind the inserted text: 3 characters put in at 4 leave both ends
    // at 7.
    s.anchor = s.caret = start + static_cast<int>(text.size());
    s.modified = true;
    storeText(window, s);
    refresh(window, s);
    // The parent may destroy the edit in here, after which s is gone. The lines below use only the
    // window handle and a local, and callers must not touch the state after this function either.
    announceChange(window);
    if (truncated && edits().find(window)) notifyParent(window, EN_MAXTEXT);
    // A text that went in only in part returns false as well, so pasting too much inserts what
    // fits and then beeps.
    return !truncated;
}

// Selects the range and replaces it with nothing. The undo snapshot is taken with the range
// selected, so undoing shows the restored characters highlighted.
void deleteRange(HWND window, EditState& s, int start, int end) {
    if (start >= end) return;
    s.anchor = start;
    s.caret = end;
    replaceSelection(window, s, "", false);
}

// The way in for keys, mouse and messages that move the caret. Out-of-range positions are clamped,
// so callers may pass one too far, as dragScroll does. It also ends a run of typing.
void setSelection(HWND window, EditState& s, int anchor, int caret, bool scroll = true) {
    s.anchor = std::clamp(anchor, 0, length(s));
    s.caret = std::clamp(caret, 0, length(s));
    s.typing = false;
    if (scroll) scrollToCaret(window, s);
    InvalidateRect(window, nullptr, FALSE);
    placeCaret(window, s);
}

void setText(HWND window, EditState& s, LPCSTR text) {
    // A null pointer or a resource number in place of a string empties the edit.
    s.text = text && !IS_INTRESOURCE(text) ? text : "";
    // Positions travel in 16-bit words (EM_GETSEL), so the edit holds no more than they can count.
    if (s.text.size() > kMaximumLimit) s.text.resize(kMaximumLimit);
    s.anchor = s.caret = s.firstVisible = 0;
    // Text set from outside starts afresh: it cannot be undone and counts as unmodified. The limit
    // of EM_LIMITTEXT is not applied here; it governs what replaceSelection inserts.
    s.undo.reset();
    s.typing = false;
    s.modified = false;
    storeText(window, s);
    refresh(window, s);
    announceChange(window);
}

void copySelection(HWND window, const EditState& s) {
    // A password is never handed out.
    if (!hasSelection(s) || s.passwordChar) return;
    int start = selectionStart(s);
    putClipboardText(window,
                     s.text.substr(static_cast<size_t>(start), static_cast<size_t>(selectionEnd(s) - start)));
}

void cut(HWND window, EditState& s) {
    if (readOnly(window) || !hasSelection(s)) return;
    copySelection(window, s);
    // Nothing is copied from a password, so deleting it here would lose the text without leaving
    // it on the clipboard.
    if (!s.passwordChar) replaceSelection(window, s, "", false);
}

void paste(HWND window, EditState& s) {
    if (readOnly(window)) return beep();
    std::optional<std::string> text = clipboardText(window);
    // Without text on the clipboard the selection stays as it is.
    if (!text) return;
    if (!replaceSelection(window, s, *text, false)) beep();
}

void clear(HWND window, EditState& s) {
    if (readOnly(window)) return beep();
    replaceSelection(window, s, "", false);
}

bool undo(HWND window, EditState& s) {
    if (readOnly(window) || !s.undo) return false;
    // Swaps the stored state with the current one, moving the old snapshot out before its place is
    // overwritten. If "ab" became "abc", the first undo gives "ab" and the next gives "abc" again.
    Snapshot previous = std::move(*s.undo);
    s.undo = Snapshot{s.text, s.anchor, s.caret};
    s.text = std::move(previous.text);
    s.anchor = std::clamp(previous.anchor, 0, length(s));
    s.caret = std::clamp(previous.caret, 0, length(s));
    s.typing = false;
    s.modified = true;
    storeText(window, s);
    refresh(window, s);
    announceChange(window);
    return true;
}

// ---- Keys and characters ----

int previousWord(const EditState& s, int from) {
    // Spaces before the caret are skipped first, then the word itself. In "one two" this goes from
    // 7 to 4, and from 4 to 0.
    while (from > 0 && isSpace(s.text[static_cast<size_t>(from - 1)]))
        --from;
    while (from > 0 && !isSpace(s.text[static_cast<size_t>(from - 1)]))
        --from;
    return from;
}

// Skips the rest of the word and then the spaces, landing on the start of the next one: in "one
// two" 0 goes to 4, and 4 to the end at 7.
int nextWord(const EditState& s, int from) {
    while (from < length(s) && !isSpace(s.text[static_cast<size_t>(from)]))
        ++from;
    while (from < length(s) && isSpace(s.text[static_cast<size_t>(from)]))
        ++from;
    return from;
}

bool keyDown(int key) {
    // The high bit of GetKeyState tells that the key is down; the low bit is only its toggle
    // state.
    return (GetKeyState(key) & 0x8000) != 0;
}

// Moves the caret to a new place; with Shift the selection follows it, without it the selection ends.
void moveCaret(HWND window, EditState& s, int to) {
    bool extend = keyDown(VK_SHIFT);
    setSelection(window, s, extend ? s.anchor : to, to);
}

// The clipboard keys ask for WM_CUT, WM_COPY and WM_PASTE, so that a window that subclasses the edit sees
// every cut and paste, whichever key asked for it.
void handleKey(HWND window, EditState& s, WPARAM key) {
    bool shift = keyDown(VK_SHIFT);
    bool control = keyDown(VK_CONTROL);
    switch (key) {
    case VK_LEFT:
        if (control)
            moveCaret(window, s, previousWord(s, s.caret));
        else if (hasSelection(s) && !shift)
            moveCaret(window, s, selectionStart(s));
        else
            moveCaret(window, s, std::max(0, s.caret - 1));
        break;
    case VK_RIGHT:
        if (control)
            moveCaret(window, s, nextWord(s, s.caret));
        else if (hasSelection(s) && !shift)
            moveCaret(window, s, selectionEnd(s));
        else
            moveCaret(window, s, std::min(length(s), s.caret + 1));
        break;
    case VK_HOME:
        moveCaret(window, s, 0);
        break;
    case VK_END:
        moveCaret(window, s, length(s));
        break;
    case VK_DELETE:
        if (readOnly(window)) return beep();
        if (shift)
            SendMessage(window, WM_CUT, 0, 0);
        else if (hasSelection(s))
            clear(window, s);
        else if (s.caret < length(s))
            deleteRange(window, s, s.caret, s.caret + 1);
        break;
    case VK_INSERT:
        if (shift)
            SendMessage(window, WM_PASTE, 0, 0);
        else if (control)
            SendMessage(window, WM_COPY, 0, 0);
        break;
    default:
        break;
    }
}

// Control characters that TranslateMessage makes of Ctrl chords.
constexpr char kCtrlA = 1;
constexpr char kCtrlC = 3;
constexpr char kCtrlV = 22;
constexpr char kCtrlX = 24;
constexpr char kCtrlZ = 26;

void handleChar(HWND window, EditState& s, char c) {
    switch (c) {
    case kCtrlA:
        setSelection(window, s, 0, length(s));
        return;
    case kCtrlC:
        SendMessage(window, WM_COPY, 0, 0);
        return;
    case kCtrlV:
        SendMessage(window, WM_PASTE, 0, 0);
        return;
    case kCtrlX:
        SendMessage(window, WM_CUT, 0, 0);
        return;
    case kCtrlZ:
        undo(window, s);
        return;
    case '\b':
        if (readOnly(window)) return beep();
        if (hasSelection(s))
            clear(window, s);
        else if (s.caret > 0)
            deleteRange(window, s, s.caret - 1, s.caret);
        return;
    default:
        break;
    }
    if (static_cast<unsigned char>(c) < 0x20) return;
    if (readOnly(window)) return beep();
    if (!replaceSelection(window, s, std::string(1, c), true)) beep();
}

// ---- The mouse ----

void selectWordAt(HWND window, EditState& s, int position) {
    // Grows both ways from the position until a space or an end of the text. In "one two" position
    // 5 selects 4 to 7; a position with spaces on both sides selects nothing.
    int start = position;
    int end = position;
    while (start > 0 && !isSpace(s.text[static_cast<size_t>(start - 1)]))
        --start;
    while (end < length(s) && !isSpace(s.text[static_cast<size_t>(end)]))
        ++end;
    setSelection(window, s, start, end);
}

// Takes no state from the caller, because SetFocus sends messages that can end its life; it is
// looked up only afterwards. A double click returns before the capture, so moving the mouse then
// does not change the selected word.
void mouseDown(HWND window, WPARAM keys, LPARAM lParam, bool doubleClick) {
    SetFocus(window);
    // The focus change tells the parent, which may destroy the edit.
    EditState* live = edits().find(window);
    if (!live) return;
    int position = positionAt(window, *live, MAKEPOINT(lParam).x);
    if (doubleClick) {
        selectWordAt(window, *live, position);
        return;
    }
    setSelection(window, *live, (keys & MK_SHIFT) ? live->anchor : position, position);
    live->selecting = true;
    SetCapture(window);
}

constexpr UINT kDragScrollTimer = 1;
constexpr UINT kDragScrollMs = 100;

// Past either edge the position lies outside the visible part, and the text scrolls to it; while the
// mouse stays out there, a timer goes on scrolling one character at a time.
void mouseMove(HWND window, EditState& s, LPARAM lParam) {
    if (!s.selecting) return;
    int x = MAKEPOINT(lParam).x;
    setSelection(window, s, s.anchor, positionAt(window, s, x));
    RECT client;
    // Moving on outside the window sets the timer again under the same number, which restarts it
    // rather than adding a second one.
    GetClientRect(window, &client);
    if (x < 0 || x >= client.right)
        SetTimer(window, kDragScrollTimer, kDragScrollMs, nullptr);
    else
        KillTimer(window, kDragScrollTimer);
}

void dragScroll(HWND window, EditState& s) {
    // The timer message carries no mouse position, so the cursor is asked for and turned into
    // client coordinates. The timer stops itself once the drag is over or the pointer is back
    // inside.
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    RECT client;
    GetClientRect(window, &client);
    if (!s.selecting || (p.x >= 0 && p.x < client.right)) {
        KillTimer(window, kDragScrollTimer);
        return;
    }
    int step = p.x < 0 ? -1 : 1;
    setSelection(window, s, s.anchor, s.caret + step);
}

// Ends a drag whether the button was released, the mode cancelled or the focus lost. The capture
// is released only if this window still holds it, so that of another window is left alone.
void mouseUp(HWND window, EditState& s) {
    KillTimer(window, kDragScrollTimer);
    if (!s.selecting) return;
    s.selecting = false;
    if (GetCapture() == window) ReleaseCapture();
}

// ---- Messages ----

void setFocus(HWND window, EditState& s) {
    // Has to be set before placeCaret, which does nothing for an edit without the focus. The
    // parent is told last, when the state is no longer needed.
    s.focused = true;
    createEditCaret(window, controlFontHeight(window, s.font));
    placeCaret(window, s);
    InvalidateRect(window, nullptr, FALSE);
    notifyParent(window, EN_SETFOCUS);
}

void killFocus(HWND window, EditState& s) {
    s.focused = false;
    // A drag cannot go on without the focus. The repaint below also hides the selection, unless
    // ES_NOHIDESEL keeps it visible.
    mouseUp(window, s);
    destroyEditCaret(window);
    InvalidateRect(window, nullptr, FALSE);
    notifyParent(window, EN_KILLFOCUS);
}

LRESULT dialogCode(HWND window, LPARAM lParam) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    // Return is claimed only with ES_WANTRETURN, and only when the query concerns that very key;
    // otherwise the dialog keeps it for its default button. The query may come without a message,
    // so the pointer is tested.
    if ((controlStyle(window) & ES_WANTRETURN) && message && message->message == WM_KEYDOWN &&
        message->wParam == VK_RETURN)
        code |= DLGC_WANTALLKEYS;
    return code;
}

LRESULT getLine(const EditState& s, LPARAM lParam) {
    auto* buffer = reinterpret_cast<LPSTR>(lParam);
    if (!buffer) return 0;
    // The first word of the buffer holds its size and must be read before the text overwrites it.
    // No terminating zero is written: a size of 5 with the text "abc" copies and returns 3.
    WORD size;
    std::memcpy(&size, buffer, sizeof size);
    size_t count = std::min<size_t>(size, s.text.size());
    std::memcpy(buffer, s.text.data(), count);
    return static_cast<LRESULT>(count);
}

// The state lives from WM_NCCREATE to WM_NCDESTROY; a message outside that span goes to the
// default procedure. Handlers that notify the parent may come back with the state destroyed, so
// the cases return without using s again.
LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        EditState& created = edits().create(window);
        if (controlStyle(window) & ES_PASSWORD) created.passwordChar = kPasswordChar;
        auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (create && create->lpszName && !IS_INTRESOURCE(create->lpszName)) created.text = create->lpszName;
        storeText(window, created);
        // Returning 0 here would make the creation of the window fail.
        return TRUE;
    }
    EditState* s = edits().find(window);
    if (!s) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY:
        edits().destroy(window);
        return DefWindowProc(window, message, wParam, lParam);
    case WM_GETDLGCODE:
        return dialogCode(window, lParam);
    case WM_SETFONT:
        s->font = wParam;
        // The caret's height comes from the font, so a focused edit needs a new one.
        if (s->focused) createEditCaret(window, controlFontHeight(window, s->font));
        if (lParam) refresh(window, *s);
        return 0;
    case WM_GETFONT:
        return s->font;
    case WM_SETTEXT:
        setText(window, *s, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_SIZE:
        refresh(window, *s);
        return 0;
    case WM_ENABLE:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased; paint fills it in the same pass as the text, which
        // avoids flicker.
        return 1;
    case WM_PAINT:
        paint(window, *s);
        return 0;
    case WM_SETFOCUS:
        setFocus(window, *s);
        return 0;
    case WM_KILLFOCUS:
        killFocus(window, *s);
        return 0;
    case WM_KEYDOWN:
        handleKey(window, *s, wParam);
        return 0;
    case WM_CHAR:
        handleChar(window, *s, static_cast<char>(wParam));
        return 0;
    case WM_SYSCHAR:
        // Alt+Backspace undoes, as on the original.
        if (wParam == '\b') {
            undo(window, *s);
            return 0;
        }
        return DefWindowProc(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        mouseDown(window, wParam, lParam, false);
        return 0;
    case WM_LBUTTONDBLCLK:
        mouseDown(window, wParam, lParam, true);
        return 0;
    case WM_MOUSEMOVE:
        mouseMove(window, *s, lParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        mouseUp(window, *s);
        return 0;
    case WM_TIMER:
        if (wParam == kDragScrollTimer) dragScroll(window, *s);
        return 0;
    case WM_CUT:
        cut(window, *s);
        return 0;
    case WM_COPY:
        copySelection(window, *s);
        return 0;
    case WM_PASTE:
        paste(window, *s);
        return 0;
    case WM_CLEAR:
        clear(window, *s);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        return undo(window, *s);
    case EM_CANUNDO:
        // The same two conditions that undo tests, so a yes here means that an undo will be
        // carried out.
        return s->undo.has_value() && !readOnly(window);
    case EM_EMPTYUNDOBUFFER:
        s->undo.reset();
        s->typing = false;
        return 0;
    case EM_GETSEL:
        return MAKELPARAM(static_cast<WORD>(selectionStart(*s)), static_cast<WORD>(selectionEnd(*s)));
    case EM_SETSEL: {
        auto start = static_cast<int16_t>(LOWORD(lParam));
        // An end of -1 arrives as 65535 and is clamped to the length, so 0 and -1 select the whole
        // text. A wParam other than 0 leaves the view where it is.
        int end = HIWORD(lParam);
        // A start of -1 leaves the selection and only drops it.
        if (start < 0)
            setSelection(window, *s, s->caret, s->caret, wParam == 0);
        else
            setSelection(window, *s, start, end, wParam == 0);
        return TRUE;
    }
    case EM_REPLACESEL: {
        auto text = reinterpret_cast<LPCSTR>(lParam);
        replaceSelection(window, *s, text && !IS_INTRESOURCE(text) ? text : "", false);
        return 0;
    }
    case EM_LIMITTEXT:
        // Lowering the limit does not shorten text that is already there; it only leaves no room
        // for more.
        s->limit = wParam ? std::min<int>(wParam, kMaximumLimit) : kMaximumLimit;
        return 0;
    case EM_GETMODIFY:
        return s->modified;
    case EM_SETMODIFY:
        s->modified = wParam != 0;
        return 0;
    case EM_SETREADONLY: {
        DWORD style = controlStyle(window);
        // The flag is kept in the window's style, where readOnly looks it up each time, so the
        // change takes effect at once.
        SetWindowLong(window, GWL_STYLE,
                      static_cast<LONG_PTR>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
        InvalidateRect(window, nullptr, FALSE);
        return TRUE;
    }
    case EM_SETPASSWORDCHAR:
        s->passwordChar = static_cast<char>(wParam);
        // The new character may have another width, so scrolling and caret have to be worked out
        // again.
        refresh(window, *s);
        return 0;
    case EM_GETPASSWORDCHAR:
        return static_cast<BYTE>(s->passwordChar);
    case EM_GETLINECOUNT:
        return 1;
    case EM_LINEINDEX:
    case EM_LINEFROMCHAR:
    case EM_GETFIRSTVISIBLELINE:
        return 0;
    case EM_LINELENGTH:
        return length(*s);
    case EM_GETLINE:
        return getLine(*s, lParam);
    case EM_GETRECT: {
        if (auto* r = reinterpret_cast<RECT*>(lParam)) {
            GetClientRect(window, r);
            InflateRect(r, -kMargin, 0);
        }
        return 0;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

void registerEditClass() {
    // Without CS_DBLCLKS the window would get a second WM_LBUTTONDOWN instead of the double click
    // that selects a word.
    registerControlClass("edit", editProc, CS_DBLCLKS, IDC_IBEAM);
}

} // namespace platform::controls
