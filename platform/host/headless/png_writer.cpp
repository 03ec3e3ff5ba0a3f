// PNG writing through libpng. libpng reports errors by longjmp, so nothing with a destructor may live
// between setjmp and the calls that can fail: the row buffer and the file are owned outside that frame.
#include "platform/host/headless/png_writer.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

namespace platform::host {

namespace {

// Owns what a failed write has to release, whichever of its members were set by then. Its address
// is libpng's error pointer, so it must stay in place while png exists.
struct PngFile {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[256] = {};

    ~PngFile() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
    }
};

void onPngError(png_structp png, png_const_charp message) {
    auto* out = static_cast<PngFile*>(png_get_error_ptr(png));
    // Copied, and cut to fit, so that the text is still there for writePngRows after the jump.
    std::snprintf(out->message, sizeof out->message, "%s", message);
    // libpng requires its error handler not to return; this lands in encode's setjmp with 1.
    png_longjmp(png, 1);
}

// With no handler of its own libpng would print warnings to stderr.
void onPngWarning(png_structp, png_const_charp) {}

// Runs the libpng calls; false when libpng reported an error.
bool encode(PngFile& out, int width, int height, bool alpha,
            const std::function<void(int y, uint8_t* row)>& fillRow, png_bytep row) {
    // Returns 0 when set up and 1 after an error. The jump is valid only while this frame is
    // active, so the calls that write the image are made from here.
    if (setjmp(png_jmpbuf(out.png))) return false;
    png_init_io(out.png, out.file);
    png_set_IHDR(out.png, out.info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(out.png, out.info);
    for (int y = 0; y < height; ++y) {
        fillRow(y, row);
        png_write_row(out.png, row);
    }
    png_write_end(out.png, nullptr);
    return true;
}

} // namespace

bool writePngRows(const std::string& path, int width, int height, bool alpha,
                  const std::function<void(int y, uint8_t* row)>& fillRow, std::string& error) {
    // Tested before the file is opened, because "wb" would empty an existing one.
    if (width <= 0 || height <= 0) {
        error = "no pixels to write";
        return false;
    }
    PngFile out;
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    out.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, onPngError, onPngWarning);
    if (out.png) out.info = png_create_info_struct(out.png);
    if (!out.png || !out.info) {
        error = "out of memory writing " + path;
        return false;
    }
    // One buffer serves all rows: 3 bytes a pixel, or 4 with alpha, so a width of 1024 takes 3072
    // or 4096.
    std::vector<png_byte> row(static_cast<size_t>(width) * (alpha ? 4 : 3));
    bool written = encode(out, width, height, alpha, fillRow, row.data());
    // Taken out of the struct so that its destructor does not close the file a second time.
    FILE* file = std::exchange(out.file, nullptr);
    // Closing flushes the buffered bytes, so a full disk may show up only here. An earlier libpng
    // message is kept, as it names the first failure.
    if (std::fclose(file) != 0 && written) {
        std::snprintf(out.message, sizeof out.message, "%s", std::strerror(errno));
        written = false;
    }
    if (!written) error = "cannot write " + path + ": " + out.message;
    return written;
}

bool writePng(const std::string& path, int width, int height, const std::vector<Pixel>& pixels,
              std::string& error) {
    // The product is computed in size_t so that large sizes don't overflow int; a mismatch would
    // make the row reader below run past the pixels or leave some out.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
        error = "no pixels to write";
        return false;
    }
    return writePngRows(
        path, width, height, false,
        [&](int y, uint8_t* row) {
            const Pixel* source = pixels.data() + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x336699 gives the
                // bytes 0x33, 0x66, 0x99. Shifting keeps this independent of the machine's byte
                // order.
                row[3 * x] = static_cast<uint8_t>(source[x] >> 16);
                row[3 * x + 1] = static_cast<uint8_t>(source[x] >> 8);
                row[3 * x + 2] = static_cast<uint8_t>(source[x]);
            }
        },
        error);
}

} // namespace platform::host
