// Text laid out over tab stops and lines: TabbedTextOut, GetTabbedTextExtent and DrawText (alignment,
// word breaks, tab expansion, mnemonic prefixes, clipping to the rectangle, measuring with DT_CALCRECT).
#include <algorithm>
#include <cstring>

#include "platform/gdi/canvas.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/realized_font.h"
#include "platform/gdi/surface_types.h"
#include "platform/gdi/text.h"

namespace platform::gdi {

namespace {

// Tab stops in device pixels, measured from the origin.
struct TabStops {
    // next() searches these by halving, so they have to be in ascending order; tabStops() keeps
    // the order it was given.
    std::vector<int> stops; // explicit positions, or empty for a regular interval
    int interval = 0;
    int spaceWidth = 0;

    // The first stop right of x.
    int next(int x) const {
        // The result lies strictly right of x, so a tab that starts on a stop still moves: with an
        // interval of 64, x = 63 gives 64 and x = 64 gives 128. The test for a positive interval
        // also keeps the division from dividing by zero.
        if (stops.empty()) return interval > 0 ? (x / interval + 1) * interval : x + spaceWidth;
        auto it = std::upper_bound(stops.begin(), stops.end(), x);
        return it != stops.end() ? *it : x + spaceWidth; // past the last stop a tab is one blank wide
    }
};

// Positions arrive in logical units and are converted here, because the layout below adds them to
// glyph advances in device pixels. No list gives a stop every 8 average character widths, a single
// position is repeated as an interval, and several positions are used as they stand.
TabStops tabStops(DeviceContext& dc, RealizedFont& font, int count, const int* positions) {
    TabStops tabs;
    tabs.spaceWidth = font.advance(' ');
    if (count <= 0 || !positions)
        tabs.interval = 8 * font.metrics().tmAveCharWidth;
    else if (count == 1)
        tabs.interval = deviceWidth(dc.state, positions[0]);
    else
        for (int i = 0; i < count; ++i)
            tabs.stops.push_back(deviceWidth(dc.state, positions[i]));
    return tabs;
}

// A stretch of text without tabs, which paintText can draw in one call.
struct Segment {
    int start = 0; // first character in the text
    int length = 0;
    int x = 0; // from the run's left edge
};

// Splits the text at its tabs; returns the run's width. origin is the left edge's distance from the origin
// of the tab stops.
int layOutTabs(RealizedFont& font, const char* text, int count, const TabStops& tabs, int origin,
               std::vector<Segment>* segments) {
    // Measured from the run's left edge, not from the origin of the tab stops. Callers that only
    // need the width pass null for segments and get the same arithmetic as the drawing.
    int x = 0;
    int start = 0;
    // The loop goes one step past the last character so that the end of the text closes the final
    // segment just as a tab would.
    for (int i = 0; i <= count; ++i) {
        if (i < count && text[i] != '\t') continue;
        int width = textWidth(font, text + start, i - start);
        // Nothing is recorded between two adjacent tabs or for a tab at the start; x still
        // advances below.
        if (segments && i > start) segments->push_back(Segment{start, i - start, x});
        x += width;
        // Stops are counted from the tab origin, so x is shifted there and back: with origin 10,
        // an interval of 64 and x = 20, next(30) is 64 and the text goes on at 54. The end of the
        // text is no tab and adds nothing.
        if (i < count) x = tabs.next(origin + x) - origin;
        start = i + 1;
    }
    return x;
}

// Draws the tabbed run at (left, top) in surface coordinates; the gaps of tabs take the background colour
// in opaque mode.
void paintTabbed(Canvas& canvas, RealizedFont& font, int left, int top, const char* text, int count,
                 const TabStops& tabs, int origin, const Box& limit, const TextPaint& paint) {
    std::vector<Segment> segments;
    int width = layOutTabs(font, text, count, tabs, origin, &segments);
    // The whole run is filled before any text, since the segments drawn afterwards don't cover the
    // gaps that the tabs leave between them.
    if (paint.opaque) {
        Box box{left, top, left + width, top + font.metrics().tmHeight};
        fillBox(canvas, box.intersect(limit), paint.background, kPatCopy);
    }
    for (const Segment& s : segments)
        paintText(canvas, font, left + s.x, top, text + s.start, s.length, nullptr, limit, paint);
}

TextPaint paintOf(const Canvas& canvas, const DCState& s) {
    return TextPaint{canvas.pixelOf(s.textColor), canvas.pixelOf(s.bkColor), s.bkMode == OPAQUE};
}

// ---- DrawText ----

struct Line {
    // What is drawn: the prefix marks are already gone, and lines from breakWords have lost their
    // trailing blanks too.
    std::string text;
    int mnemonic = -1; // index of the underlined character in text
    // In device pixels with tabs expanded; DrawText aligns by it and takes the widest for
    // DT_CALCRECT.
    int width = 0;
};

// Removes the prefix marks: "&x" underlines x, "&&" is one "&".
std::string stripPrefixes(const char* text, int count, int& mnemonic) {
    // "A&&B&C" becomes "A&BC" with mnemonic 3, an index into the result and not into the source.
    std::string out;
    mnemonic = -1;
    for (int i = 0; i < count; ++i) {
        if (text[i] == '&' && i + 1 < count) {
            ++i;
            // The size before the append is the index the character is about to get. A later mark
            // overwrites an earlier one, so the last one is underlined.
            if (text[i] != '&') mnemonic = static_cast<int>(out.size());
        } else if (text[i] == '&') {
            // A lone "&" at the very end has nothing to mark and is dropped.
            continue;
        }
        out += text[i];
    }
    return out;
}

// Breaks a paragraph into lines no wider than maxWidth, at blanks where possible; a word wider than a
// whole line is broken between characters.
void breakWords(RealizedFont& font, const std::string& text, const TabStops& tabs, int maxWidth, int mnemonic,
                std::vector<Line>& lines) {
    // Each line is measured as if its left edge were the tab origin, which is also how DrawText
    // paints it.
    auto width = [&](size_t from, size_t to) {
        return layOutTabs(font, text.data() + from, static_cast<int>(to - from), tabs, 0, nullptr);
    };
    size_t start = 0;
    // The body runs before the test so that an empty paragraph still gives one empty line and
    // keeps its height.
    do {
        size_t end = text.size();
        if (width(start, end) > maxWidth) {
            // Grows to the exclusive end of the longest piece that fits. With characters 10 wide
            // and maxWidth 50, "aaa bbb" stops at fit = 5; the blank at 3 then ends the line as
            // "aaa", and "bbb" starts the next.
            size_t fit = start;
            while (fit < text.size() && width(start, fit + 1) <= maxWidth)
                ++fit;
            size_t blank = text.rfind(' ', fit);
            // The text up to here fits exactly and a blank follows, so the last word can stay on
            // this line.
            if (fit < text.size() && text[fit] == ' ')
                end = fit;
            else if (blank != std::string::npos && blank > start)
                end = blank;
            else
                end = std::max(fit, start + 1);
        }
        Line line;
        line.text = text.substr(start, end - start);
        while (!line.text.empty() && line.text.back() == ' ')
            line.text.pop_back();
        // The index counts from the start of the paragraph and is moved to the start of the line
        // that holds the character. With -1 the first test fails, as start is not negative.
        if (mnemonic >= static_cast<int>(start) && mnemonic < static_cast<int>(end))
            line.mnemonic = mnemonic - static_cast<int>(start);
        line.width = width(start, start + line.text.size());
        lines.push_back(std::move(line));
        // The blanks at a break belong to neither line, so the next one is not indented by them.
        start = end;
        while (start < text.size() && text[start] == ' ')
            ++start;
    } while (start < text.size());
}

std::vector<Line> layOutLines(RealizedFont& font, const char* text, int count, UINT format,
                              const TabStops& tabs, int maxWidth) {
    std::vector<Line> lines;
    int start = 0;
    // Reaching i == count closes the last paragraph. An empty text therefore yields one empty
    // line, and "a\n" yields "a" and an empty line, both counted in DrawText's height.
    for (int i = 0; i <= count; ++i) {
        bool lineEnd = i == count || (!(format & DT_SINGLELINE) && (text[i] == '\r' || text[i] == '\n'));
        if (!lineEnd) continue;
        // Marks are removed before any measuring, so they take no part in the widths or in the
        // choice of a break.
        int mnemonic = -1;
        std::string paragraph = format & DT_NOPREFIX
                                    ? std::string(text + start, static_cast<size_t>(i - start))
                                    : stripPrefixes(text + start, i - start, mnemonic);
        if (format & DT_WORDBREAK && !(format & DT_SINGLELINE)) {
            // The lower bound of 1 keeps an empty paragraph, of width 0, from counting as too wide
            // when the rectangle's width is negative.
            breakWords(font, paragraph, tabs, std::max(maxWidth, 1), mnemonic, lines);
        } else {
            Line line{paragraph, mnemonic, 0};
            line.width =
                layOutTabs(font, line.text.data(), static_cast<int>(line.text.size()), tabs, 0, nullptr);
            lines.push_back(std::move(line));
        }
        // CR LF is one break; without this step the LF would add an empty line.
        if (i < count && text[i] == '\r' && i + 1 < count && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

// DrawText's tab stops: every 8 average widths, or as many as the high byte says with DT_TABSTOP; without
// DT_EXPANDTABS a tab is one blank wide.
TabStops drawTextTabs(RealizedFont& font, UINT format) {
    TabStops tabs;
    tabs.spaceWidth = font.advance(' ');
    if (format & DT_EXPANDTABS) {
        // A format of 0x04C0 has DT_EXPANDTABS and DT_TABSTOP set and 4 in the high byte: a stop
        // every 4 average widths.
        int characters = format & DT_TABSTOP ? (format >> 8) & 0xFF : 8;
        tabs.interval = std::max(characters, 1) * font.metrics().tmAveCharWidth;
    }
    return tabs;
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

LONG TabbedTextOut(HDC handle, int x, int y, LPCSTR text, int count, int tabCount, const int* tabStopList,
                   int tabOrigin) {
    DeviceContext* dc = findDC(handle);
    if (!dc || count < 0 || (!text && count > 0)) return 0;
    RealizedFont& font = fontOf(*dc);
    TabStops tabs = tabStops(*dc, font, tabCount, tabStopList);
    const DCState& s = dc->state;
    int left = deviceX(s, x);
    // Distance from the tab origin to the text in device pixels. Text at 100 with its tab origin
    // at 80 gives 20, so with stops every 64 a leading tab ends 44 right of the text's edge.
    int origin = left - deviceX(s, tabOrigin);
    // Measured apart from the painting, so the extent is returned even when the canvas cannot
    // draw.
    int width = layOutTabs(font, text, count, tabs, origin, nullptr);
    Canvas canvas(*dc);
    if (canvas.canDraw() && count > 0)
        paintTabbed(canvas, font, left + canvas.originX(), deviceY(s, y) + canvas.originY(), text, count,
                    tabs, origin, canvas.clipBounds(), paintOf(canvas, s));
    // Width in the low word, height in the high word. The cap keeps the width from turning
    // negative when it is read as a signed 16-bit value.
    return MAKELONG(static_cast<WORD>(std::min(logicalWidth(s, width), 32767)),
                    static_cast<WORD>(logicalHeight(s, font.metrics().tmHeight)));
}

DWORD GetTabbedTextExtent(HDC handle, LPCSTR text, int count, int tabCount, const int* tabStopList) {
    DeviceContext* dc = findDC(handle);
    if (!dc || count < 0 || (!text && count > 0)) return 0;
    RealizedFont& font = fontOf(*dc);
    // There is no position to measure from, so the text is taken to start at its tab origin.
    int width = layOutTabs(font, text, count, tabStops(*dc, font, tabCount, tabStopList), 0, nullptr);
    return MAKELONG(static_cast<WORD>(std::min(logicalWidth(dc->state, width), 32767)),
                    static_cast<WORD>(logicalHeight(dc->state, font.metrics().tmHeight)));
}

int DrawText(HDC handle, LPCSTR text, int count, LPRECT rect, UINT format) {
    DeviceContext* dc = findDC(handle);
    if (!dc || !rect || !text || count < -1) return 0;
    if (count == -1) count = static_cast<int>(std::strlen(text));
    // With DT_TABSTOP the high byte is the tab size, not flags.
    UINT flags = format & DT_TABSTOP ? format & 0x00FF : format;
    const DCState& s = dc->state;
    RealizedFont& font = fontOf(*dc);
    const TEXTMETRIC& tm = font.metrics();
    Box box = deviceBox(s, rect->left, rect->top, rect->right, rect->bottom, true);
    // Gets the unmasked format, because the tab size sits in the byte that flags has lost. A tab
    // size of 4 sets bit 0x0400, which left in flags would read as DT_CALCRECT.
    TabStops tabs = drawTextTabs(font, format);
    std::vector<Line> lines = layOutLines(font, text, count, flags, tabs, box.right - box.left);
    int lineHeight = tm.tmHeight + (flags & DT_EXTERNALLEADING ? tm.tmExternalLeading : 0);
    int height = lineHeight * static_cast<int>(lines.size());

    // Measures without drawing: left and top stay, right and bottom are set from the laid-out
    // lines and clamped to the 16-bit range.
    if (flags & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, line.width);
        rect->right = static_cast<int16_t>(std::clamp(rect->left + logicalWidth(s, widest), -32768, 32767));
        rect->bottom = static_cast<int16_t>(std::clamp(rect->top + logicalHeight(s, height), -32768, 32767));
        return logicalHeight(s, height);
    }

    int top = box.top;
    // Vertical alignment applies to single-line text alone; otherwise the lines start at the top.
    // A box 50 high with a line of 16 starts the text 17 down when centred.
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            top = box.top + (box.bottom - box.top - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            top = box.bottom - lineHeight;
    }
    Canvas canvas(*dc);
    if (!canvas.canDraw()) return logicalHeight(s, height);
    Box limit = flags & DT_NOCLIP ? canvas.clipBounds() : canvas.fromDevice(box);
    TextPaint paint = paintOf(canvas, s);
    for (const Line& line : lines) {
        int left = box.left;
        // A line wider than the box gets a negative offset and sticks out on both sides: 120 in a
        // box of 100 starts 10 left of it.
        if (flags & DT_CENTER)
            left = box.left + (box.right - box.left - line.width) / 2;
        else if (flags & DT_RIGHT)
            left = box.right - line.width;
        int sx = left + canvas.originX();
        int sy = top + canvas.originY();
        paintTabbed(canvas, font, sx, sy, line.text.data(), static_cast<int>(line.text.size()), tabs, 0,
                    limit, paint);
        // The underline comes after the text, since an opaque background painted later would cover
        // it. Its offset is measured with the same tabs as the line, so it stays under its
        // character after a tab.
        if (line.mnemonic >= 0) {
            int before = layOutTabs(font, line.text.data(), line.mnemonic, tabs, 0, nullptr);
            int width = font.advance(static_cast<BYTE>(line.text[static_cast<size_t>(line.mnemonic)]));
            Band band = font.underline();
            fillTextBand(canvas, limit,
                         Box{sx + before, sy + band.top, sx + before + width, sy + band.top + band.height},
                         paint.foreground);
        }
        top += lineHeight;
    }
    return logicalHeight(s, height);
}
