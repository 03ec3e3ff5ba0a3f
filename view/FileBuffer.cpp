#include "view/FileBuffer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

#include "framework/core/Application.h"
#include "framework/core/showMessage.h"
#include "framework/dialogs/askOpenFileName.h"
#include "platform/api/user.h"
#include "view/DataScan.h"
#include "view/FileRead.h"
#include "view/LineImage.h"

namespace {

// The most newline bytes a file may hold: line numbers are 32-bit, and the end of the data is numbered two
// above the newline count when the last line has none.
constexpr uint64_t maxNewlines = std::numeric_limits<int32_t>::max() - 2;

// The buffer's information boxes, owned by the main frame.
void showBufferMessage(const char* text, const char* caption) {
    showMessage(application ? application->mainWindow : nullptr, text, caption, MB_ICONINFORMATION | MB_OK);
}

// The caption of the box for a name that stands for no regular file, by what it stands for.
const char* refusalOf(const FILESTATUS& status, bool known) {
    if (known) return status.directory ? "File does not exist" : "Not a regular file";
    switch (status.failure) {
    case FILE_BROKEN_LINK:
        return "Link cannot be followed";
    case FILE_ACCESS_DENIED:
        return "Access denied";
    case FILE_NAME_TOO_LONG:
        return "File name too long";
    default:
        return "File does not exist";
    }
}

} // namespace

FileBuffer::FileBuffer(const char* name) {
    FileNameResult chosen{};
    if (!name) {
        askOpenFileName(application ? application->mainWindow : nullptr, "Open a file", "", nullptr, chosen);
        // A cancelled dialog leaves the buffer unloaded and says nothing.
        if (!chosen.ok) return;
        name = chosen.path;
    }
    if (std::strlen(name) >= sizeof fileName) {
        showBufferMessage(name, "File name too long");
        return;
    }
    std::strcpy(fileName, name);
    if (loadFile() == LoadResult::Refused) showBufferMessage(name, refusal);
}

FileBuffer::~FileBuffer() {
    releaseData();
}

int FileBuffer::load() {
    return loadFile() == LoadResult::Loaded ? 1 : 0;
}

// A failed load keeps nothing: the block is given back at once, so no operation can read bytes the file
// never delivered.
FileBuffer::LoadResult FileBuffer::loadFile() {
    releaseData();
    FILESTATUS status;
    bool known = GetFileStatus(fileName, &status) != 0;
    if (!known || !status.regular) {
        refusal = refusalOf(status, known);
        return LoadResult::Refused;
    }

    HFILE file = _lopen(fileName, OF_READ);
    if (file == HFILE_ERROR) return failLoad("File Open Error", "File could not be read");
    LoadResult result = takeData(file, status.size);
    _lclose(file);
    if (result == LoadResult::Loaded) loaded = true;
    return result;
}

FileBuffer::LoadResult FileBuffer::takeData(HFILE file, uint64_t size) {
    uint64_t viewSize = 0;
    const void* view = MapFileView(file, &viewSize);
    if (!view) return readData(file, size);
    mapped = true;
    dataStart = static_cast<const char*>(view);
    dataSize = static_cast<int64_t>(viewSize);
    readCursor = pageStartMark = pageEndMark = foundMark = FileMark{dataStart, 1};
    uint64_t newlines = countNewlinesInPieces(dataStart, viewSize);
    if (newlines > maxNewlines) return failLoad("Memory unavailable", "File could not be read");
    lineCount = static_cast<int32_t>(newlines);
    // The file may have shrunk while it was counted.
    followFileEnd();
    return LoadResult::Loaded;
}

FileBuffer::LoadResult FileBuffer::readData(HFILE file, uint64_t size) {
    dataSize = static_cast<int64_t>(size);
    dataBlock = GlobalAlloc(GMEM_MOVEABLE, size);
    auto* start = static_cast<char*>(GlobalLock(dataBlock));
    if (!start) return failLoad("Memory unavailable", "File could not be read");
    dataStart = start;
    readCursor = pageStartMark = pageEndMark = foundMark = FileMark{start, 1};

    FileReadResult read = readFileInto(file, start, size);
    if (read.failed) return failLoad("Error: File could not be read", "Tessaral");
    if (read.newlines > maxNewlines) return failLoad("Memory unavailable", "File could not be read");
    dataSize = static_cast<int64_t>(read.bytesRead);
    // A file that shrank while it was read keeps only what it delivered.
    if (read.bytesRead < size) GlobalReAlloc(dataBlock, read.bytesRead, 0);
    lineCount = static_cast<int32_t>(read.newlines);
    return LoadResult::Loaded;
}

void FileBuffer::followFileEnd() {
    if (!mapped) return;
    auto kept = static_cast<int64_t>(MappedFileSize(dataStart));
    if (kept >= dataSize) return;
    dataSize = kept;
    lineCount = static_cast<int32_t>(countNewlinesInPieces(dataStart, static_cast<uint64_t>(kept)));
    // Positions before the new end keep their line numbers: the bytes in front of them are unchanged.
    for (FileMark* mark : {&readCursor, &pageStartMark, &pageEndMark, &foundMark})
        if (mark->position > dataEnd()) *mark = FileMark{dataEnd(), endLine()};
    if (toldFileChanged || !loaded) return;
    toldFileChanged = true;
    showBufferMessage(fileName, "File changed on disk");
}

FileBuffer::LoadResult FileBuffer::failLoad(const char* text, const char* caption) {
    releaseData();
    showBufferMessage(text, caption);
    return LoadResult::Reported;
}

void FileBuffer::releaseData() {
    if (mapped) UnmapFileView(dataStart);
    if (dataBlock) {
        GlobalUnlock(dataBlock);
        GlobalFree(dataBlock);
    }
    dataBlock = 0;
    mapped = false;
    toldFileChanged = false;
    dataStart = nullptr;
    dataSize = 0;
    lineCount = 0;
    loaded = false;
    readCursor = FileMark{nullptr, 0};
    pageStartMark = pageEndMark = FileMark{nullptr, 1};
    foundMark = FileMark{nullptr, 0};
}

void FileBuffer::takeDataOf(FileBuffer& fresh) {
    std::swap(dataBlock, fresh.dataBlock);
    std::swap(dataStart, fresh.dataStart);
    std::swap(dataSize, fresh.dataSize);
    std::swap(lineCount, fresh.lineCount);
    std::swap(loaded, fresh.loaded);
    std::swap(mapped, fresh.mapped);
    std::swap(toldFileChanged, fresh.toldFileChanged);
    readCursor = pageStartMark = pageEndMark = foundMark = FileMark{dataStart, 1};
}

FileBuffer::Growth FileBuffer::readAppended() {
    FILESTATUS status;
    if (!loaded || !GetFileStatus(fileName, &status) || !status.regular) return Growth::Failed;
    auto size = static_cast<uint64_t>(dataSize);
    if (status.size == size) return Growth::Same;
    if (status.size < size) return Growth::Shrunk;
    // A mark at the end of data whose last line has no newline would stand inside that line once it
    // grows: it goes back to the line's start.
    FileMark* marks[] = {&readCursor, &pageStartMark, &pageEndMark, &foundMark};
    if (endLine() > lineCount + 1) {
        uint64_t passed;
        const char* newline = findNewlineBackward(dataStart, dataEnd(), 1, passed);
        FileMark openLine{newline ? newline + 1 : dataStart, lineCount + 1};
        for (FileMark* mark : marks)
            if (mark->position == dataEnd()) *mark = openLine;
    }
    int64_t offsets[std::size(marks)];
    for (size_t i = 0; i < std::size(marks); ++i)
        offsets[i] = marks[i]->position - dataStart;
    uint64_t total = 0;
    bool grown = mapped ? mapAppended(status.size, total) : readAppendedIntoBlock(status.size, total);
    for (size_t i = 0; i < std::size(marks); ++i)
        marks[i]->position = dataStart + offsets[i];
    if (!grown) return Growth::Failed;
    if (total == size) return Growth::Same;
    uint64_t newlines = countNewlines(dataStart + size, dataStart + total);
    if (newlines > maxNewlines - static_cast<uint64_t>(lineCount)) return Growth::Failed;
    lineCount += static_cast<int32_t>(newlines);
    dataSize = static_cast<int64_t>(total);
    return Growth::Grown;
}

// A mapped file grows by a new view of the whole file in place of the old one: mapping costs nothing of the
// bytes already viewed, which are not read again. total: the size the new view holds.
bool FileBuffer::mapAppended(uint64_t fileSize, uint64_t& total) {
    HFILE file = _lopen(fileName, OF_READ);
    if (file == HFILE_ERROR) return false;
    uint64_t viewSize = 0;
    const void* view = MapFileView(file, &viewSize);
    _lclose(file);
    if (!view) return false;
    // A file that changed again since its status was taken is left to the next look.
    if (viewSize < static_cast<uint64_t>(dataSize) || viewSize > fileSize) {
        UnmapFileView(view);
        return false;
    }
    UnmapFileView(dataStart);
    dataStart = static_cast<const char*>(view);
    total = viewSize;
    return true;
}

// Read data grows its block to the file's size exactly (a large block grows without copying its bytes) and
// reads the new bytes onto its end. total: the size the data then holds.
bool FileBuffer::readAppendedIntoBlock(uint64_t fileSize, uint64_t& total) {
    auto size = static_cast<uint64_t>(dataSize);
    if (!GlobalReAlloc(dataBlock, fileSize, GMEM_MOVEABLE)) return false;
    auto* start = static_cast<char*>(GlobalLock(dataBlock));
    GlobalUnlock(dataBlock);
    dataStart = start;
    HFILE file = _lopen(fileName, OF_READ);
    if (file == HFILE_ERROR) return false;
    uint64_t added = 0;
    for (uint64_t wanted = fileSize - size; added < wanted;) {
        int64_t got = _hreadAt(file, start + size + added, wanted - added, size + added);
        if (got <= 0) break;
        added += static_cast<uint64_t>(got);
    }
    _lclose(file);
    total = size + added;
    return true;
}

int32_t FileBuffer::endLine() const {
    bool lastLineOpen = dataSize > 0 && dataEnd()[-1] != '\n';
    return lineCount + 1 + (lastLineOpen ? 1 : 0);
}

const char* FileBuffer::readLine(int width, int firstColumn, int direction) {
    bool back = direction == backwards;
    if (back ? atStart() : atEnd()) return nullptr;
    width = std::clamp(width, 0, maxCells);
    std::memset(lineImage, ' ', static_cast<size_t>(width));

    if (back) {
        // The byte in front of the cursor ends the previous line (or is the last byte of a last line
        // without newline); that line starts behind the newline before it.
        uint64_t passed;
        const char* newline = findNewlineBackward(dataStart, readCursor.position - 1, 1, passed);
        readCursor.position = newline ? newline + 1 : dataStart;
    }
    const char* lineEnd = renderLine(width, firstColumn);
    if (back) {
        --readCursor.line;
    } else {
        readCursor.position = lineEnd == dataEnd() ? lineEnd : lineEnd + 1;
        ++readCursor.line;
    }
    lineImage[width] = '\0';
    return lineImage;
}

const char* FileBuffer::renderLine(int width, int firstColumn) {
    int cells;
    return renderLineImage(readCursor.position, dataEnd(), width, firstColumn, lineImage, cells);
}

void FileBuffer::goToLine(int32_t n) {
    followFileEnd();
    if (!dataStart) {
        markPageStart();
        return;
    }
    uint64_t passed;
    if (readCursor.line < n) {
        auto wanted = static_cast<uint64_t>(n - readCursor.line);
        const char* newline = findNewlineForward(readCursor.position, dataEnd(), wanted, passed);
        readCursor = newline ? FileMark{newline + 1, n} : FileMark{dataEnd(), endLine()};
    } else if (n <= 1) {
        readCursor = FileMark{dataStart, 1};
    } else if (readCursor.line > n) {
        // The newline that ends line n - 1, counted back from the cursor. At the end of data whose last
        // line has no newline the first one met ends the line before the last.
        bool atOpenEnd = readCursor.position == dataEnd() && endLine() > lineCount + 1;
        auto wanted = static_cast<uint64_t>(readCursor.line - n) + (atOpenEnd ? 0 : 1);
        const char* newline = findNewlineBackward(dataStart, readCursor.position, wanted, passed);
        readCursor = newline ? FileMark{newline + 1, n} : FileMark{dataStart, 1};
    }
    markPageStart();
}

void FileBuffer::toStart() {
    followFileEnd();
    readCursor = FileMark{dataStart, 1};
    markPageStart();
}

void FileBuffer::toEnd() {
    followFileEnd();
    readCursor = FileMark{dataEnd(), endLine()};
    markPageStart();
}

void FileBuffer::toPageStart() {
    followFileEnd();
    readCursor = pageStartMark;
}

void FileBuffer::markPageStartAt(const char* position) {
    if (position)
        pageStartMark = FileMark{position, foundMark.line};
    else
        markPageStart();
}
