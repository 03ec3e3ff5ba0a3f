// Reading a profile file whole and replacing it atomically.
#pragma once

#include <string>
#include <string_view>

#include "platform/api/kernel.h"

namespace platform::kernel {

enum class ProfileReadStatus { Read, Missing, Unreadable };

struct ProfileFileText {
    ProfileReadStatus status = ProfileReadStatus::Missing;
    std::string text;
};

// Larger files are not profile files; they are read as unreadable and never rewritten.
constexpr size_t maxProfileFileSize = PROFILE_FILE_MAX_SIZE;

ProfileFileText readProfileFile(const std::string& path);

// Writes the content to a new file beside the old one and renames it over the old, so the file holds
// either the old or the new content whatever happens meanwhile, and the new content once this returns
// true. A file that cannot be written (read-only, not a regular file) is left alone. The system directory
// is created when it does not exist yet.
bool replaceProfileFile(const std::string& path, std::string_view content);

// Whether replaceProfileFile may succeed: the file can be written and a new file made beside it.
bool canReplaceProfileFile(const std::string& path);

} // namespace platform::kernel
