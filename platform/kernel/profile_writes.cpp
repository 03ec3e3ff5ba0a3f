// The writes held for profile files, replayed in order onto the file's text as the disk holds it, so that
// changes other programs made to the file meanwhile are kept too.
#include "platform/kernel/profile_writes.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "platform/kernel/profile_document.h"

namespace platform::kernel {

namespace {

struct HeldWrite {
    std::string section;
    std::optional<std::string> key;
    std::optional<std::string> value;

    bool applyTo(ProfileDocument& document) const {
        if (!key) return document.removeSection(section);
        if (!value) return document.removeKey(section, *key);
        return document.setValue(section, *key, *value);
    }
};

// A program that writes on and on without taking a message has its file written after this many writes,
// so that reads, which replay what is held, stay quick.
constexpr size_t kMaxHeldWrites = 256;

void flushAtExit() {
    flushProfileWrites();
}

// The held writes by the file's path. The writes still held when the program ends are written then.
std::map<std::string, std::vector<HeldWrite>>& heldWrites() {
    static std::map<std::string, std::vector<HeldWrite>> held;
    static bool flushedAtExit = std::atexit(flushAtExit) == 0;
    (void)flushedAtExit;
    return held;
}

// Writes the held writes of one file and forgets them; false when the file could not be written.
bool flushFile(std::map<std::string, std::vector<HeldWrite>>::iterator held) {
    ProfileFileText file = heldProfileText(held->first);
    std::string path = held->first;
    heldWrites().erase(held);
    return file.status == ProfileReadStatus::Read && replaceProfileFile(path, file.text);
}

} // namespace

ProfileFileText heldProfileText(const std::string& path) {
    ProfileFileText file = readProfileFile(path);
    auto held = heldWrites().find(path);
    if (held == heldWrites().end() || file.status == ProfileReadStatus::Unreadable) return file;
    ProfileDocument document(std::move(file.text));
    for (const HeldWrite& write : held->second)
        write.applyTo(document);
    file.status = ProfileReadStatus::Read;
    file.text = document.text();
    return file;
}

bool holdProfileWrite(const std::string& path, const char* section, const char* key, const char* value) {
    ProfileFileText file = heldProfileText(path);
    if (file.status == ProfileReadStatus::Unreadable) return false;
    HeldWrite write{section, key ? std::optional<std::string>(key) : std::nullopt,
                    key && value ? std::optional<std::string>(value) : std::nullopt};
    ProfileDocument document(std::move(file.text));
    if (!write.applyTo(document)) return true;
    if (!canReplaceProfileFile(path)) return false;
    auto held = heldWrites().try_emplace(path).first;
    held->second.push_back(std::move(write));
    return held->second.size() < kMaxHeldWrites || flushFile(held);
}

bool flushProfileWrites() {
    bool written = true;
    while (!heldWrites().empty())
        written = flushFile(heldWrites().begin()) && written;
    return written;
}

} // namespace platform::kernel
