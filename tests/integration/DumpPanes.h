// Reading the view children's panes and the frame's own line out of a dump: where a child's text pane
// stands, the text runs drawn inside it, and the frame window's line with its rectangle and state.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace integration {

struct DumpRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const DumpRect&) const = default;
};

struct DumpText {
    DumpRect rect;
    std::string text; // as the dump quotes it, without the quotes
};

// The screen rectangle of the text pane of the MDI child with the title; none when the dump lists no such
// child.
std::optional<DumpRect> paneRect(const std::string& dump, const std::string& childTitle);
// The text runs that lie wholly inside the rectangle, in the dump's reading order.
std::vector<DumpText> textsWithin(const std::string& dump, const DumpRect& rect);
// The first text run of the child's pane, or an empty run when there is none.
DumpText firstPaneText(const std::string& dump, const std::string& childTitle);
// The dump's line of the main frame window, or "" when it is not shown.
std::string frameLine(const std::string& dump);
// The rectangle written on a dump line behind its quoted text.
std::optional<DumpRect> rectOf(const std::string& line);

} // namespace integration
