// Whole files as strings of bytes, for tests that write their inputs and read back what was written.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Replaces the file's content with the bytes.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace test_support
