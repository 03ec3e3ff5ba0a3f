/*
 * Temporary folders and a changed system directory for tests, each undone by the destructor of the
 * object that made it.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "tests/support/TextFiles.h"

namespace test_support {

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer ending in a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the temporary folder " + pattern);
    root = name.data();
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    writeFile(file(name), bytes);
    return file(name);
}

SystemDirectory::SystemDirectory(const std::filesystem::path& folder) {
    if (const char* old = std::getenv("TESSARAL_SYSDIR")) {
        // Kept apart from the value, so a variable set to empty is not unset afterwards.
        hadOne = true;
        previous = old;
    }
    setenv("TESSARAL_SYSDIR", folder.c_str(), 1);
}

SystemDirectory::~SystemDirectory() {
    if (hadOne)
        setenv("TESSARAL_SYSDIR", previous.c_str(), 1);
    else
        unsetenv("TESSARAL_SYSDIR");
}

} // namespace test_support
