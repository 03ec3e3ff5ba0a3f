// The text of one profile (INI) file, read and edited in memory. Lookups follow the documented rules of
// the profile functions; edits touch only the lines they must, so everything else in the file (other
// sections, comments, blank lines, spacing, line endings) stays byte for byte as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::kernel {

class ProfileDocument {
public:
    explicit ProfileDocument(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

    // The value of a key in the first section of that name, blanks trimmed and one pair of enclosing
    // quotes removed; none when the section or the key is missing.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // The keys of the first section of that name, each once, in file order.
    std::vector<std::string_view> keys(std::string_view section) const;
    // The names of all sections, each once, in file order.
    std::vector<std::string_view> sections() const;

    // Names are looked up with their blanks trimmed. Each edit returns whether the text changed.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    bool removeKey(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);

private:
    std::string text_;
};

// Whether a name or value can be written without changing the structure of the file around it.
bool isWritableSectionName(std::string_view section);
bool isWritableKeyName(std::string_view key);
bool isWritableValue(std::string_view value);

} // namespace platform::kernel
