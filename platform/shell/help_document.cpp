// Reading the help format: a title line, headings, paragraphs, list items and verbatim lines.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/shell/shell_private.h"

namespace platform::shell {

namespace {

// Help files are small; a larger file is no help file and is not read whole into memory.
constexpr off_t kMaxHelpFileSize = 4 * 1024 * 1024;

// rfind with start position 0 can match only at index 0, so the rest of the line is not searched;
// a line shorter than the prefix gives false.
bool startsWith(const std::string& line, const char* prefix) {
    return line.rfind(prefix, 0) == 0;
}

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string lowered(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // signed char above 0x7F would become.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::optional<HelpDocument> parseHelpText(const std::string& text) {
    using Kind = HelpBlock::Kind;
    HelpDocument document;
    std::istringstream lines(text);
    std::string line;
    bool titled = false;
    // The block that following lines continue (a paragraph, an item or a verbatim block), by its index.
    std::optional<size_t> openIndex;
    // The open block is kept as an index because push_back may move the blocks. The pointer made
    // from it holds only until the next start().
    auto open = [&]() -> HelpBlock* { return openIndex ? &document.blocks[*openIndex] : nullptr; };
    auto start = [&](Kind kind, std::string text) {
        document.blocks.push_back(HelpBlock{kind, std::move(text)});
        openIndex.reset();
        // Headings stay closed, so the line after one begins a paragraph of its own instead of
        // lengthening the heading.
        if (kind != Kind::Heading && kind != Kind::Subheading) openIndex = document.blocks.size() - 1;
    };
    while (std::getline(lines, line)) {
        // getline splits at '\n' only, so a file with CRLF line ends leaves a '\r' here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!titled) {
            if (trimmed(line).empty()) continue;
            // Blank lines may come before the title, but nothing else. A first line "## Part"
            // fails as well, since its second character is not a blank.
            if (!startsWith(line, "# ")) return std::nullopt;
            document.title = trimmed(line.substr(2));
            titled = true;
            continue;
        }
        HelpBlock* continued = open();
        if (trimmed(line).empty()) {
            // A line of blanks alone also ends a verbatim block, so indented lines on both sides
            // of it become two blocks.
            openIndex.reset();
        } else if (startsWith(line, "### ")) {
            start(Kind::Subheading, trimmed(line.substr(4)));
        } else if (startsWith(line, "## ")) {
            start(Kind::Heading, trimmed(line.substr(3)));
        } else if (startsWith(line, "  ")) {
            // This test comes before the one for "- ", so "  - x" is shown as written and is no
            // item. Only the first two blanks are dropped; deeper indentation stays.
            std::string shown = line.substr(2);
            if (continued && continued->kind == Kind::Verbatim) {
                continued->text += '\n' + shown;
            } else {
                start(Kind::Verbatim, shown);
            }
        } else if (startsWith(line, "- ")) {
            start(Kind::Item, trimmed(line.substr(2)));
        } else if (continued && continued->kind != Kind::Verbatim) {
            // Items continue like paragraphs: "- one" followed by "two" gives the item "one two".
            // An unindented line after a verbatim block starts a paragraph instead.
            continued->text += ' ' + trimmed(line);
        } else {
            start(Kind::Paragraph, trimmed(line));
        }
    }
    if (!titled) return std::nullopt;
    return document;
}

std::optional<HelpDocument> readHelpFile(const char* path) {
    struct stat status;
    // The checks run before the file is opened, so a directory or device is never read. A file of
    // exactly the maximum size still passes.
    if (!path || stat(path, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMaxHelpFileSize)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return parseHelpText(text.str());
}

std::optional<size_t> findHeading(const HelpDocument& document, const std::string& keyword) {
    // An empty keyword is found in any text, so it selects the first heading if there is one. The
    // result indexes document.blocks, where the title is not counted.
    std::string wanted = lowered(keyword);
    for (size_t i = 0; i < document.blocks.size(); ++i) {
        const HelpBlock& b = document.blocks[i];
        bool heading = b.kind == HelpBlock::Kind::Heading || b.kind == HelpBlock::Kind::Subheading;
        if (heading && lowered(b.text).find(wanted) != std::string::npos) return i;
    }
    return std::nullopt;
}

} // namespace platform::shell
