// The folder of one soak run: the files the script opens (text, binary, empty, one huge line, CR LF ends,
// and a name that does not exist), the settings and system directory, and an editor of its own on a PATH
// that holds nothing else, so that no typed editor name starts a program outside the run.
#pragma once

#include <string>
#include <vector>

namespace soak {

struct SoakFolder {
    std::string path;
    std::vector<std::string> files; // as the script names them, relative to path
};

// Creates (or empties) the folder and fills it.
SoakFolder prepareFolder(const std::string& path);

} // namespace soak
