// The file buffer over files of any bytes: it loads them with the right counts, reading forwards and then
// backwards shows the same lines in reverse order, every line image is exactly as wide as asked, and
// goToLine lands on the line it names or clamps to the start or end.
//
// Input: one byte for the width (0 to 1024 cells), one for the first column, then the file's bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/user/message_box_responder.h"
#include "view/FileBuffer.h"

namespace {

std::string directory;

std::string fuzzFile() {
    char pattern[] = "/tmp/tessaral-file-buffer-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    directory = pattern;
    std::atexit([] { std::filesystem::remove_all(directory); });
    // A file written just before cannot fail to load: any message box is a fault.
    platform::user::setMessageBoxResponder([](HWND, LPCSTR, LPCSTR, UINT) -> int { std::abort(); });
    return directory + "/fuzz.txt";
}

void check(bool condition) {
    if (!condition) std::abort();
}

// The image must hold width cells and its end: no NUL inside it.
std::string image(const char* line, int width) {
    check(line && std::strlen(line) == static_cast<size_t>(width));
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzzFile();
    if (size < 2) return 0;
    int width = data[0] * FileBuffer::maxCells / 255;
    int firstColumn = data[1] * 3;
    std::string content(reinterpret_cast<const char*>(data + 2), size - 2);
    // A new file each time: truncating the old one would make the file system write it out first.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << content;

    FileBuffer buffer(path.c_str());
    check(buffer.isLoaded() && buffer.dataSize == static_cast<int64_t>(content.size()));
    check(buffer.lineCount == std::count(content.begin(), content.end(), '\n'));
    bool openLastLine = !content.empty() && content.back() != '\n';
    int32_t lines = buffer.lineCount + (openLastLine ? 1 : 0);
    int32_t endLine = lines + 1;

    std::vector<std::string> forwards;
    buffer.toStart();
    while (const char* line = buffer.readLine(width, firstColumn, FileBuffer::forwards))
        forwards.push_back(image(line, width));
    check(static_cast<int32_t>(forwards.size()) == lines && buffer.atEnd() &&
          buffer.readCursor.line == endLine);

    for (int32_t n = lines; n >= 1; --n)
        check(image(buffer.readLine(width, firstColumn, FileBuffer::backwards), width) == forwards[n - 1]);
    check(buffer.atStart() && buffer.readCursor.line == 1);
    check(!buffer.readLine(width, firstColumn, FileBuffer::backwards));

    // From the start (counting forwards) and from the end (counting back), to lines in, before and after
    // the file.
    for (int32_t n : {-1, 0, 1, 2, lines / 2, lines - 1, lines, endLine, endLine + 1}) {
        for (bool fromEnd : {false, true}) {
            fromEnd ? buffer.toEnd() : buffer.toStart();
            buffer.goToLine(n);
            check(buffer.pageStartMark.position == buffer.readCursor.position);
            if (n <= 1) {
                check(buffer.atStart() && buffer.readCursor.line == 1);
            } else if (n >= endLine) {
                check(buffer.atEnd() && buffer.readCursor.line == endLine);
            } else {
                check(buffer.readCursor.line == n);
                check(image(buffer.readLine(width, firstColumn, FileBuffer::forwards), width) ==
                      forwards[n - 1]);
            }
        }
    }
    return 0;
}
