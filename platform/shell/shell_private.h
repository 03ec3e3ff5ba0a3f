// What the help viewer's files share: the help document as read from its file, and its layout.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::shell {

// The help format is plain text: the first line "# Title" names the help, "## " starts a heading and
// "### " a subheading, a line that begins with two blanks is shown as written (in a fixed-pitch font, tabs
// at every eighth column), a line that begins with "- " starts a list item, and other lines are joined into
// paragraphs that blank lines end.
struct HelpBlock {
    enum class Kind { Heading, Subheading, Paragraph, Item, Verbatim };
    Kind kind = Kind::Paragraph;
    std::string text; // a verbatim block keeps its lines, separated by '\n'
};

struct HelpDocument {
    std::string title;
    std::vector<HelpBlock> blocks;
};

// None when the file cannot be read or holds no help (its first line that is not blank is no title).
std::optional<HelpDocument> readHelpFile(const char* path);
std::optional<HelpDocument> parseHelpText(const std::string& text);

// The first heading or subheading whose text contains the keyword, compared without regard to case.
std::optional<size_t> findHeading(const HelpDocument& document, const std::string& keyword);

} // namespace platform::shell
