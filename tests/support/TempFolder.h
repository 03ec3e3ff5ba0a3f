// A fresh folder of a test's own under /tmp, removed with all it holds when the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

class TempFolder {
public:
    // The folder is /tmp/PREFIX-XXXXXX; throws std::runtime_error when it cannot be made.
    explicit TempFolder(const std::string& prefix = "tessaral");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return root; }
    // The path of a file in the folder.
    std::string file(const std::string& name) const { return root + "/" + name; }
    // Writes the bytes into the named file of the folder and gives its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string root;
};

// Points TESSARAL_SYSDIR, the platform's system directory, at a folder while it lives, and puts back what
// was there before.
class SystemDirectory {
public:
    explicit SystemDirectory(const std::filesystem::path& folder);
    ~SystemDirectory();
    SystemDirectory(const SystemDirectory&) = delete;
    SystemDirectory& operator=(const SystemDirectory&) = delete;

private:
    bool hadOne = false;
    std::string previous;
};

} // namespace test_support
