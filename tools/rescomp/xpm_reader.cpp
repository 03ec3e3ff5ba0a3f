/*
 * Turns XPM text into a palette picture in stages: the quoted strings are collected with their
 * source lines, the first one gives the sizes, and those after it are taken by position, colours
 * before rows. Each colour line adds a palette entry and maps its pixel characters to that entry's
 * index, which the rows then look up. The first problem found goes to the diagnostics with its
 * line and ends the reading without a picture.
 */
#include "tools/rescomp/xpm_reader.h"

#include <cctype>
#include <map>
#include <sstream>
#include <strings.h>
#include <vector>

namespace rescomp {
namespace {

// Bounds the products formed below: at most 16,777,216 pixels, and 16,384 characters in a row at 4
// characters per pixel.
constexpr int MaxSide = 4096;

// The line, counted from 1, is kept so that later errors in the string's content can still name
// their place.
struct QuotedString {
    std::string text;
    int line;
};

// The quoted strings of the C source, outside comments, in order.
bool quotedStrings(std::string_view text, std::vector<QuotedString>& strings, std::string& problem,
                   int& problemLine) {
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (text.substr(i, 2) == "/*") {
            size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) {
                problem = "comment not closed";
                problemLine = line;
                return false;
            }
            // The jump below passes the comment's newlines, so they are counted here to keep later
            // line numbers right.
            for (size_t j = i; j < end; ++j)
                line += text[j] == '\n';
            // This is the closing slash; the loop's increment then steps past it.
            i = end + 1;
        } else if (text.substr(i, 2) == "//") {
            // Stops in front of the newline, which the main loop must still see to count the line.
            while (i + 1 < text.size() && text[i + 1] != '\n')
                ++i;
        } else if (c == '"') {
            QuotedString s{{}, line};
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\n') {
                    problem = "string not closed on its line";
                    problemLine = line;
                    return false;
                }
                // The backslash is dropped and the next character taken literally, so an escaped
                // quote does not end the string.
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                s.text += text[i];
            }
            if (i >= text.size()) {
                problem = "string not closed";
                problemLine = line;
                return false;
            }
            strings.push_back(std::move(s));
        }
    }
    return true;
}

// Needs a hexadecimal digit, which parseColour has checked: 'f' gives 'f' - 'a' + 10 = 15.
int hexValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? c - '0'
               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// A colour value: true with the colour, or with transparent set for None.
bool parseColour(const std::string& value, Rgb& colour, bool& transparent) {
    transparent = false;
    if (strcasecmp(value.c_str(), "None") == 0) {
        transparent = true;
        return true;
    }
    if (strcasecmp(value.c_str(), "black") == 0) {
        colour = Rgb{0, 0, 0};
        return true;
    }
    if (strcasecmp(value.c_str(), "white") == 0) {
        colour = Rgb{255, 255, 255};
        return true;
    }
    if (value.size() < 2 || value[0] != '#') return false;
    std::string digits = value.substr(1);
    if ((digits.size() != 3 && digits.size() != 6 && digits.size() != 12) ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    // Digits per channel: 1, 2 or 4. With 12 digits the channels start at 0, 4 and 8.
    size_t width = digits.size() / 3;
    uint8_t channel[3];
    for (int k = 0; k < 3; ++k) {
        // Only the most significant byte of each channel counts; #RGB repeats each digit.
        int high = hexValue(digits[k * width]);
        // For #F80 the digits double to FF, 88 and 00, giving 255, 136 and 0.
        int low = width == 1 ? high : hexValue(digits[k * width + 1]);
        channel[k] = static_cast<uint8_t>(high * 16 + low);
    }
    colour = Rgb{channel[0], channel[1], channel[2]};
    return true;
}

// The colour of a colour line ("<chars> c #RRGGBB"): the value of the colour key c, else of the grey-scale
// keys g and g4, else of the monochrome key m.
std::optional<std::string> colourValue(const std::string& keysAndValues) {
    std::istringstream words(keysAndValues);
    std::map<std::string, std::string> values;
    std::string key, word;
    while (words >> word) {
        // The key s is recognised so that its words do not run into the value before it, but it is
        // not among the keys chosen from below.
        if (word == "c" || word == "m" || word == "g" || word == "g4" || word == "s") {
            key = word;
            // Creates the entry even if no value follows; the choice below passes over empty
            // values.
            values[key];
        } else if (!key.empty()) {
            std::string& value = values[key];
            // Words up to the next key form one value: "c light blue m white" gives c the value
            // "light blue".
            value += (value.empty() ? "" : " ") + word;
        } else {
            return std::nullopt;
        }
    }
    for (const char* preferred : {"c", "g", "g4", "m"})
        if (auto found = values.find(preferred); found != values.end() && !found->second.empty())
            return found->second;
    return std::nullopt;
}

} // namespace

std::optional<Picture> readXpm(std::string_view text, const std::string& file, Diagnostics& diagnostics) {
    // Returning the empty optional lets each check report and leave in one statement.
    auto fail = [&](int line, const std::string& message) {
        diagnostics.error(file, line, message);
        return std::nullopt;
    };
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || text.substr(start, 9) != "/* XPM */")
        return fail(1, "not an XPM picture (it must begin with /* XPM */)");
    std::vector<QuotedString> strings;
    std::string problem;
    int problemLine = 0;
    if (!quotedStrings(text, strings, problem, problemLine)) return fail(problemLine, problem);
    if (strings.empty()) return fail(1, "the picture has no values line");

    // Only the first four numbers are read; whatever follows them on the values line is not parsed
    // here.
    std::istringstream values(strings[0].text);
    long width = 0, height = 0, colours = 0, charsPerPixel = 0;
    if (!(values >> width >> height >> colours >> charsPerPixel))
        return fail(strings[0].line,
                    "the values line must hold width, height, colours and characters per pixel");
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        return fail(strings[0].line,
                    "the picture must be from 1 to " + std::to_string(MaxSide) + " pixels wide and high");
    // With at most 65535 colours the last palette index is 65534, which fits the 16-bit pixels.
    if (colours < 1 || colours > 65535 || charsPerPixel < 1 || charsPerPixel > 4)
        return fail(strings[0].line,
                    "the picture must have 1 to 65535 colours and 1 to 4 characters per pixel");
    size_t rows = static_cast<size_t>(height);
    // Checked once here so that the indexing below stays in range: 2 colours and 16 rows need 1 +
    // 2 + 16 = 19 strings.
    if (strings.size() < 1 + static_cast<size_t>(colours) + rows)
        return fail(strings.back().line, "the picture ends before its last colour or row");

    Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    std::map<std::string, uint16_t> indexOf;
    for (long i = 0; i < colours; ++i) {
        const QuotedString& line = strings[1 + i];
        if (line.text.size() < static_cast<size_t>(charsPerPixel))
            return fail(line.line, "colour line shorter than the pixel's characters");
        // Cut by length and not at a blank, because a blank may itself be a pixel character.
        std::string code = line.text.substr(0, charsPerPixel);
        // A second entry would silently replace the index of the first.
        if (indexOf.count(code))
            return fail(line.line, "the pixel characters '" + code + "' are given a colour twice");
        std::optional<std::string> value = colourValue(line.text.substr(charsPerPixel));
        Rgb colour;
        bool transparent = false;
        if (!value) return fail(line.line, "colour line without a colour (expected c #RRGGBB)");
        if (!parseColour(*value, colour, transparent))
            return fail(line.line, "colour '" + *value + "' is not supported: write it as #RRGGBB or None");
        // Taken before the push, so the size is the index the new colour is about to get.
        indexOf[code] = static_cast<uint16_t>(picture.palette.size());
        picture.palette.push_back(colour);
        // Pushed for every colour, None included, so both lists share the same indices.
        picture.transparent.push_back(transparent);
    }

    picture.pixels.reserve(static_cast<size_t>(width) * rows);
    for (size_t y = 0; y < rows; ++y) {
        const QuotedString& row = strings[1 + colours + y];
        // The exact length keeps each substr below whole and in range. At 2 characters per pixel,
        // pixel 3 is characters 6 and 7.
        if (row.text.size() != static_cast<size_t>(width * charsPerPixel))
            return fail(row.line, "row " + std::to_string(y + 1) + " has " + std::to_string(row.text.size()) +
                                      " characters; " + std::to_string(width * charsPerPixel) + " expected");
        for (long x = 0; x < width; ++x) {
            auto found = indexOf.find(row.text.substr(x * charsPerPixel, charsPerPixel));
            if (found == indexOf.end())
                return fail(row.line, "row " + std::to_string(y + 1) +
                                          " uses the undefined pixel characters '" +
                                          row.text.substr(x * charsPerPixel, charsPerPixel) + "'");
            picture.pixels.push_back(found->second);
        }
    }
    // Strings behind the last row are accepted, unread, only when the values line announces
    // extensions with XPMEXT.
    if (strings.size() > 1 + colours + rows && strings[0].text.find("XPMEXT") == std::string::npos)
        return fail(strings[1 + colours + rows].line, "more rows than the picture's height");
    return picture;
}

} // namespace rescomp
