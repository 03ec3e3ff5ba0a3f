/*
 * Searches a viewer's text dump so that tests can compare positions and text. A child's title
 * leads to the pane line right behind the child's own line, the rectangle on that line selects the
 * text runs lying inside it, and the first of these stands for the top of the pane. A lookup
 * without a match gives an empty result.
 */
#include "tests/integration/DumpPanes.h"

#include <cstdio>

#include "tests/support/ViewerRun.h"

namespace integration {

std::optional<DumpRect> rectOf(const std::string& line) {
    // The last quote ends the text, so digits or quotes inside the text are not taken for the
    // rectangle.
    size_t close = line.rfind('"');
    if (close == std::string::npos) return std::nullopt;
    DumpRect rect;
    if (std::sscanf(line.c_str() + close + 1, "%d %d %d %d", &rect.left, &rect.top, &rect.right,
                    &rect.bottom) != 4)
        return std::nullopt;
    return rect;
}

std::optional<DumpRect> paneRect(const std::string& dump, const std::string& childTitle) {
    size_t child = std::string::npos;
    // The title is compared together with both its quotes, so a search for a.txt passes over a
    // child titled a.txt.1.
    for (size_t at = dump.find("    child MDIchildCL"); at != std::string::npos;
         at = dump.find("    child MDIchildCL", at + 1))
        if (dump.compare(dump.find('"', at), childTitle.size() + 2, "\"" + childTitle + "\"") == 0) {
            child = at;
            break;
        }
    if (child == std::string::npos) return std::nullopt;
    size_t pane = dump.find('\n', child) + 1;
    // The pane has to be the very next line; 28 is the length of the prefix with its opening
    // quote.
    if (dump.compare(pane, 28, "      child PaneWindowCL 0 \"") != 0) return std::nullopt;
    return rectOf(dump.substr(pane, dump.find('\n', pane) - pane));
}

std::vector<DumpText> textsWithin(const std::string& dump, const DumpRect& within) {
    std::vector<DumpText> texts;
    for (const std::string& line : linesStartingWith(dump, "  text ")) {
        DumpText text;
        size_t open = line.find('"');
        // Here the four numbers stand before the quoted text, unlike on the lines rectOf reads.
        if (std::sscanf(line.c_str(), "  text %d %d %d %d", &text.rect.left, &text.rect.top, &text.rect.right,
                        &text.rect.bottom) != 4)
            continue;
        text.text = line.substr(open + 1, line.rfind('"') - open - 1);
        if (text.rect.left >= within.left && text.rect.top >= within.top && text.rect.right <= within.right &&
            text.rect.bottom <= within.bottom)
            texts.push_back(text);
    }
    return texts;
}

DumpText firstPaneText(const std::string& dump, const std::string& childTitle) {
    std::optional<DumpRect> pane = paneRect(dump, childTitle);
    if (!pane) return {};
    std::vector<DumpText> texts = textsWithin(dump, *pane);
    return texts.empty() ? DumpText{} : texts.front();
}

std::string frameLine(const std::string& dump) {
    std::vector<std::string> lines = linesStartingWith(dump, "window \"Orvane Rova Varuer");
    return lines.empty() ? std::string() : lines.front();
}

} // namespace integration
