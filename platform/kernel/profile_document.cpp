// Parsing, lookup and in-place editing of profile text.
//
// A line is a section header when its first non-blank byte is '[' (the name runs to the first ']', or to
// the end of the line when there is none), a comment when it is ';', and an entry when it holds '=' with a
// non-empty key before it. Lines before the first header belong to no section and are never found.
#include "platform/kernel/profile_document.h"

#include <algorithm>
#include <set>

namespace platform::kernel {

namespace {

enum class LineKind { Blank, Comment, Section, Entry, Other };

struct Line {
    size_t begin = 0;      // first byte of the line
    size_t contentEnd = 0; // end of its text, before "\n" or "\r\n"
    size_t end = 0;        // after its line break
    LineKind kind = LineKind::Other;
    std::string_view name;  // the section's name or the entry's key, trimmed
    size_t valueBegin = 0;  // entry: the first non-blank byte after '=' (contentEnd when the value is empty)
    std::string_view value; // entry: the value as written, trimmed
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

struct LessIgnoringCase {
    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(asciiLower(x)) < static_cast<unsigned char>(asciiLower(y));
        });
    }
};

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

bool isQuoted(std::string_view s) {
    return s.size() >= 2 && isQuote(s.front()) && s.back() == s.front();
}

Line parseLine(const std::string& text, size_t begin) {
    Line line;
    line.begin = begin;
    size_t newline = text.find('\n', begin);
    line.end = newline == std::string::npos ? text.size() : newline + 1;
    line.contentEnd = newline == std::string::npos ? text.size() : newline;
    // A carriage return ends a line also at the end of the file, where a write may add the line feed.
    if (line.contentEnd > begin && text[line.contentEnd - 1] == '\r') --line.contentEnd;

    std::string_view content = trim(std::string_view(text).substr(begin, line.contentEnd - begin));
    if (content.empty()) {
        line.kind = LineKind::Blank;
    } else if (content.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (content.front() == '[') {
        line.kind = LineKind::Section;
        std::string_view inner = content.substr(1);
        line.name = trim(inner.substr(0, inner.find(']')));
    } else if (size_t equals = content.find('='); equals != std::string_view::npos) {
        line.name = trim(content.substr(0, equals));
        if (!line.name.empty()) {
            line.kind = LineKind::Entry;
            line.value = trim(content.substr(equals + 1));
            line.valueBegin =
                line.value.empty() ? line.contentEnd : static_cast<size_t>(line.value.data() - text.data());
        }
    }
    return line;
}

// Visits the lines of the first section of that name after its header, until visit returns true or the
// next header; returns the header, or none when there is no such section.
template <typename Visit>
std::optional<Line> visitSection(const std::string& text, std::string_view section, Visit visit) {
    std::optional<Line> header;
    for (size_t at = 0; at < text.size();) {
        Line line = parseLine(text, at);
        at = line.end;
        if (line.kind == LineKind::Section) {
            if (header) break;
            if (equalsIgnoringCase(line.name, section)) header = line;
        } else if (header && visit(line)) {
            break;
        }
    }
    return header;
}

std::string_view lineBreakOf(const std::string& text) {
    size_t newline = text.find('\n');
    return newline != std::string::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

// What ends the file's last line before more is added after it: nothing when it has its line feed, the feed
// after a carriage return, else a whole line break.
std::string_view lastLineEnding(const std::string& text, std::string_view lineBreak) {
    if (text.empty() || text.back() == '\n') return "";
    return text.back() == '\r' ? "\n" : lineBreak;
}

bool lastLineIsBlank(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    size_t newline = text.rfind('\n');
    return trim(newline == std::string_view::npos ? text : text.substr(newline + 1)).empty();
}

// Values that would lose blanks or quotes on reading travel in one more pair of quotes.
std::string encodeValue(std::string_view value) {
    if (!value.empty() && (isBlank(value.front()) || isBlank(value.back()) || isQuoted(value)))
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

void eraseRanges(std::string& text, const std::vector<std::pair<size_t, size_t>>& ranges) {
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range)
        text.erase(range->first, range->second - range->first);
}

} // namespace

std::optional<std::string_view> ProfileDocument::value(std::string_view section, std::string_view key) const {
    std::optional<std::string_view> found;
    key = trim(key);
    visitSection(text_, trim(section), [&](const Line& line) {
        if (line.kind != LineKind::Entry || !equalsIgnoringCase(line.name, key)) return false;
        found = isQuoted(line.value) ? line.value.substr(1, line.value.size() - 2) : line.value;
        return true;
    });
    return found;
}

std::vector<std::string_view> ProfileDocument::keys(std::string_view section) const {
    std::vector<std::string_view> keys;
    std::set<std::string_view, LessIgnoringCase> seen;
    visitSection(text_, trim(section), [&](const Line& line) {
        if (line.kind == LineKind::Entry && seen.insert(line.name).second) keys.push_back(line.name);
        return false;
    });
    return keys;
}

std::vector<std::string_view> ProfileDocument::sections() const {
    std::vector<std::string_view> names;
    std::set<std::string_view, LessIgnoringCase> seen;
    for (size_t at = 0; at < text_.size();) {
        Line line = parseLine(text_, at);
        at = line.end;
        if (line.kind == LineKind::Section && seen.insert(line.name).second) names.push_back(line.name);
    }
    return names;
}

bool ProfileDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    const std::string encoded = encodeValue(value);
    const std::string_view lineBreak = lineBreakOf(text_);
    std::optional<Line> entry;
    std::optional<Line> lastEntry;
    std::optional<Line> header = visitSection(text_, section, [&](const Line& line) {
        if (line.kind != LineKind::Entry) return false;
        lastEntry = line;
        if (!equalsIgnoringCase(line.name, key)) return false;
        entry = line;
        return true;
    });

    if (entry) {
        if (std::string_view(text_).substr(entry->valueBegin, entry->contentEnd - entry->valueBegin) ==
            encoded)
            return false;
        text_.replace(entry->valueBegin, entry->contentEnd - entry->valueBegin, encoded);
        return true;
    }

    const std::string newEntry = std::string(key) + "=" + encoded;
    if (header) {
        const Line& after = lastEntry ? *lastEntry : *header;
        if (after.end == text_.size() && text_.back() != '\n')
            text_.insert(after.end, std::string(lastLineEnding(text_, lineBreak)) + newEntry);
        else
            text_.insert(after.end, newEntry + std::string(lineBreak));
        return true;
    }

    std::string appended;
    if (!text_.empty()) {
        appended += lastLineEnding(text_, lineBreak);
        if (!lastLineIsBlank(text_)) appended += lineBreak;
    }
    appended += "[" + std::string(section) + "]" + std::string(lineBreak) + newEntry + std::string(lineBreak);
    text_ += appended;
    return true;
}

bool ProfileDocument::removeKey(std::string_view section, std::string_view key) {
    std::vector<std::pair<size_t, size_t>> doomed;
    key = trim(key);
    visitSection(text_, trim(section), [&](const Line& line) {
        if (line.kind == LineKind::Entry && equalsIgnoringCase(line.name, key))
            doomed.emplace_back(line.begin, line.end);
        return false;
    });
    eraseRanges(text_, doomed);
    return !doomed.empty();
}

bool ProfileDocument::removeSection(std::string_view section) {
    std::vector<std::pair<size_t, size_t>> doomed;
    bool inside = false;
    section = trim(section);
    for (size_t at = 0; at < text_.size();) {
        Line line = parseLine(text_, at);
        at = line.end;
        if (line.kind == LineKind::Section) {
            bool match = equalsIgnoringCase(line.name, section);
            if (match && inside)
                doomed.back().second = line.end;
            else if (match)
                doomed.emplace_back(line.begin, line.end);
            inside = match;
        } else if (inside) {
            doomed.back().second = line.end;
        }
    }
    eraseRanges(text_, doomed);
    return !doomed.empty();
}

bool isWritableSectionName(std::string_view section) {
    return !trim(section).empty() && section.find_first_of("]\r\n") == std::string_view::npos;
}

bool isWritableKeyName(std::string_view key) {
    std::string_view name = trim(key);
    return !name.empty() && name.front() != '[' && name.front() != ';' &&
           key.find_first_of("=\r\n") == std::string_view::npos;
}

bool isWritableValue(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace platform::kernel
