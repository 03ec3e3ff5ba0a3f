/*
 * Reads and writes whole files in binary mode, so that line ends and zero bytes come through as
 * they are.
 */
#include "tests/support/TextFiles.h"

#include <fstream>
#include <sstream>

namespace test_support {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace test_support
