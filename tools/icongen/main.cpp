// icongen PICTURE.xpm [--png SIZE FILE]... [--svg FILE]: writes the program's pixel-art icon as PNGs of the
// given sizes and as an SVG, for the desktop's icon theme. Errors go to stderr and fail the run.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/icongen/icon_image.h"
#include "tools/icongen/png_writer.h"
#include "tools/icongen/svg_writer.h"
#include "tools/rescomp/xpm_reader.h"

namespace {

struct PngOutput {
    int size = 0;
    std::string path;
};

// Exit status 2 means a wrong command line; fail() and unreadable pictures give 1.
int usage() {
    std::cerr << "usage: icongen PICTURE.xpm [--png SIZE FILE]... [--svg FILE]\n";
    return 2;
}

int fail(const std::string& message) {
    std::cerr << "icongen: " << message << "\n";
    return 1;
}

} // namespace

// The whole command line is parsed before any file is opened, so a usage error leaves existing
// outputs untouched.
int main(int argc, char** argv) {
    std::string picturePath, svgPath;
    std::vector<PngOutput> pngs;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // With fewer than two arguments left this test fails, and the leading '-' sends --png on
        // to usage().
        if (arg == "--png" && i + 2 < argc) {
            char* end = nullptr;
            long size = std::strtol(argv[i + 1], &end, 10);
            // Trailing characters, as in 64x, are refused; an empty size parses as 0 and falls
            // below 1.
            if (*end != '\0' || size < 1 || size > 1024) return usage();
            pngs.push_back({static_cast<int>(size), argv[i + 2]});
            i += 2;
        } else if (arg == "--svg" && i + 1 < argc) {
            svgPath = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && picturePath.empty()) {
            picturePath = arg;
        } else {
            return usage();
        }
    }
    if (picturePath.empty()) return usage();

    std::ifstream in(picturePath, std::ios::binary);
    if (!in.is_open()) return fail("cannot read " + picturePath);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return fail("cannot read " + picturePath);
    rescomp::Diagnostics diagnostics;
    std::optional<rescomp::Picture> picture = rescomp::readXpm(text.str(), picturePath, diagnostics);
    if (!picture) {
        std::cerr << diagnostics.format();
        return 1;
    }
    // Checked before any output is made, because scaledIcon requires a square picture.
    if (picture->width != picture->height) return fail(picturePath + ": an icon must be square");

    // Each size is scaled from the original picture, not from a previous result. The first failure
    // ends the run; PNGs already written stay.
    for (const PngOutput& png : pngs) {
        std::string error;
        if (!icongen::writePng(icongen::scaledIcon(*picture, png.size), png.path, error)) return fail(error);
    }
    if (!svgPath.empty()) {
        std::ofstream out(svgPath, std::ios::binary | std::ios::trunc);
        // The explicit flush brings buffered write errors out here; left to the destructor they
        // would go unnoticed.
        if (!(out << icongen::pixelArtSvg(*picture)) || !out.flush()) return fail("cannot write " + svgPath);
    }
    return 0;
}
