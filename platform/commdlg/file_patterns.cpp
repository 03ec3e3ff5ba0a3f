// The Open dialog's filters, patterns and directory listings, on Linux paths.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>

#include "platform/commdlg/commdlg_private.h"

namespace platform::commdlg {

namespace {

// Turns filter text, patterns and typed paths into lists and absolute paths for the Open dialog.
// Pattern lists are split here into trimmed, non-empty pieces, which matchesPatterns() tries one
// by one against a name. listDirectory() uses that test for files only; directories are left out
// just when they are hidden and no pattern begins with '.'. Nothing is kept between calls.
std::vector<std::string> splitPatterns(const std::string& patterns) {
    std::vector<std::string> list;
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        std::string one = patterns.substr(start, end - start);
        one.erase(0, one.find_first_not_of(' '));
        one.erase(one.find_last_not_of(' ') + 1);
        if (!one.empty()) list.push_back(one);
        start = end + 1;
    }
    return list;
}

// Both must begin with '.' or neither, and this is tested before "*.*", which would otherwise let
// hidden names through. "*.*" needs its own case because fnmatch would want a dot in the name, as
// "Makefile" has none. The name must not be empty.
bool matchesOne(const std::string& name, const std::string& pattern) {
    bool hidden = name[0] == '.';
    if (hidden != (pattern[0] == '.')) return false;
    if (pattern == "*.*") return true;
    return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

bool lessWithoutCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

bool asksForHidden(const std::string& patterns) {
    for (const std::string& p : splitPatterns(patterns))
        if (p[0] == '.') return true;
    return false;
}

} // namespace

std::vector<FileFilter> parseFilter(LPCSTR filter) {
    std::vector<FileFilter> list;
    // Each string is stepped over with its NUL, so "Text\0*.txt\0\0" gives one pair; a description
    // with no patterns after it is dropped.
    for (const char* at = filter; at && *at;) {
        FileFilter f;
        f.description = at;
        at += f.description.size() + 1;
        if (!*at) break;
        f.patterns = at;
        at += f.patterns.size() + 1;
        list.push_back(std::move(f));
    }
    if (list.empty()) list.push_back(FileFilter{"All Files (*.*)", "*.*"});
    return list;
}

bool hasWildcards(const std::string& text) {
    return text.find_first_of("*?") != std::string::npos;
}

bool matchesPatterns(const std::string& name, const std::string& patterns) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const std::string& p : splitPatterns(patterns))
        if (matchesOne(name, p)) return true;
    return false;
}

std::optional<DirectoryListing> listDirectory(const std::string& directory, const std::string& patterns) {
    DIR* dir = opendir(directory.c_str());
    if (!dir) return std::nullopt;
    DirectoryListing listing;
    bool hidden = asksForHidden(patterns);
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat status;
        std::string path = directory == "/" ? "/" + name : directory + "/" + name;
        // stat follows links, so a link to a directory is listed as a directory, and a link to
        // nothing is skipped.
        if (stat(path.c_str(), &status) != 0) continue;
        if (S_ISDIR(status.st_mode)) {
            if (name[0] != '.' || hidden) listing.directories.push_back(name);
        } else if (matchesPatterns(name, patterns)) {
            listing.files.push_back(name);
        }
    }
    closedir(dir);
    std::sort(listing.files.begin(), listing.files.end(), lessWithoutCase);
    std::sort(listing.directories.begin(), listing.directories.end(), lessWithoutCase);
    // Added after the sort so that it stays first; the root has no parent to offer.
    if (directory != "/") listing.directories.insert(listing.directories.begin(), "..");
    return listing;
}

std::string resolvePath(const std::string& directory, const std::string& typed) {
    std::string text = typed;
    const char* home = std::getenv("HOME");
    // With HOME as "/home/u", "~/a" becomes "/home/u/a"; "~name" is left as an ordinary name.
    if (home && *home && (text == "~" || text.rfind("~/", 0) == 0)) text = home + text.substr(1);
    std::filesystem::path path(text);
    if (path.is_relative()) path = std::filesystem::path(directory) / path;
    std::string normal = path.lexically_normal().string();
    // Normalising "/a/b/.." leaves "/a/", so the slash is taken off here; the size test spares the
    // root.
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal.empty() ? "/" : normal;
}

} // namespace platform::commdlg
