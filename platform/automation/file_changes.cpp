/*
 * Carries out a script's file change and turns a failure into a message that names the path.
 * Writing and appending go through a stream helper; the other changes use the non-throwing
 * filesystem calls, whose error code is checked once after the switch.
 */
#include "platform/automation/file_changes.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform::automation {

namespace {

bool writeBytes(const std::string& path, const std::string& bytes, std::ios::openmode mode,
                std::string& error) {
    std::ofstream out(path, std::ios::binary | mode);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush pushes buffered bytes out before success is reported, so a late write error
    // counts. A stream that did not open also tests false here.
    if (out.flush()) return true;
    error = "cannot write \"" + path + "\"";
    return false;
}

} // namespace

bool changeFile(const ScriptLine& line, std::string& error) {
    namespace fs = std::filesystem;
    const std::string& path = line.words.at(0);
    std::error_code failure;
    switch (line.command) {
    case Command::WriteFile:
        return writeBytes(path, line.text, std::ios::trunc, error);
    case Command::AppendFile:
        return writeBytes(path, line.text, std::ios::app, error);
    case Command::TruncateFile:
        fs::resize_file(path, line.size, failure);
        break;
    case Command::RenameFile:
        // Replaces a file of the new name at once, as log rotation does.
        fs::rename(path, line.words.at(1), failure);
        break;
    case Command::DeleteFile:
        // Removing a missing file returns false without an error code, so one is set to make the
        // line fail.
        if (!fs::remove(path, failure) && !failure)
            failure = std::make_error_code(std::errc::no_such_file_or_directory);
        break;
    default:
        error = "not a file change";
        return false;
    }
    if (!failure) return true;
    error = "\"" + path + "\": " + failure.message();
    return false;
}

} // namespace platform::automation
