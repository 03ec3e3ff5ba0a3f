#include "tools/icongen/png_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <vector>

namespace icongen {

namespace {

// libpng reports its errors by a long jump back into writePng; the message is kept for the caller.
void onPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Everything libpng needs, declared before the long jump's target so that no object with a destructor
// lives between setjmp and png_longjmp.
struct PngFile {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;

    ~PngFile() {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
    }
};

bool writeRows(PngFile& out, const RgbaImage& image) {
    if (setjmp(png_jmpbuf(out.png))) return false;
    png_init_io(out.png, out.file);
    png_set_IHDR(out.png, out.info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(out.png, out.info);
    png_write_image(out.png, out.rows.data());
    png_write_end(out.png, nullptr);
    return true;
}

} // namespace

bool writePng(const RgbaImage& image, const std::string& path, std::string& error) {
    PngFile out;
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    out.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    if (out.png) out.info = png_create_info_struct(out.png);
    if (!out.info) {
        error = path + ": out of memory";
        return false;
    }
    for (int y = 0; y < image.height; ++y)
        out.rows.push_back(const_cast<png_bytep>(&image.rgba[static_cast<size_t>(y) * image.width * 4]));
    if (!writeRows(out, image)) {
        error = path + ": " + error;
        return false;
    }
    if (std::fflush(out.file) != 0 || std::ferror(out.file)) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace icongen
