// One file read whole into memory (a regular file's data is mapped in place where the file allows), with a
// read cursor that walks it line by line and renders each line into a display image of at most 1024 cells. A
// document's text pane owns its buffer; the pane and the search read the fields and move the marks directly,
// only the buffer itself changes the data and the counts.
#pragma once

#include <cstdint>

#include "platform/api/kernel.h"

// A position in the file's data with the number of the line that starts there; at the end of the data the
// number is one more than the number of lines.
struct FileMark {
    const char* position = nullptr;
    int32_t line = 0;
};

class FileBuffer {
public:
    static constexpr int maxCells = 1024;
    // Directions of readLine.
    static constexpr int forwards = 0;
    static constexpr int backwards = 1;

    // Copies the name and loads the file; a failure has been reported in a message box when this returns.
    // Without a name the user chooses the file in the open-file dialog first.
    explicit FileBuffer(const char* name);
    ~FileBuffer();
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    // 1 when the whole file has been read, else 0. Reports its own failures in a message box, except a
    // name that stands for no regular file.
    int load();
    bool isLoaded() const { return loaded; }
    const char* loadedName() const { return loaded ? fileName : nullptr; }

    // The display image of the line at the read cursor (forwards) or of the line before it (backwards),
    // exactly width cells from firstColumn on, or none at the end (start) of the data.
    const char* readLine(int width, int firstColumn, int direction);
    // Moves the read cursor to the start of line n (clamped to the data) and marks the page start there.
    void goToLine(int32_t n);

    bool atStart() const { return readCursor.position <= dataStart; }
    bool atEnd() const { return readCursor.position >= dataStart + dataSize; }
    // toStart, toEnd, goToLine and toPageStart first take in a file that shrank on disk (followFileEnd).
    void toStart();
    void toEnd();
    void markPageStart() { pageStartMark = readCursor; }
    // With a position: the page starts there, on the line number of foundMark; without: markPageStart.
    void markPageStartAt(const char* position);
    void toPageStart();
    void markPageEnd() { pageEndMark = readCursor; }
    void toPageEnd() { readCursor = pageEndMark; }
    // A mapped file that has shrunk since it was loaded ends where it now ends: the size, the line count
    // and every mark behind the new end follow, and the user is told once that the file changed.
    void followFileEnd();
    // Takes the data of a buffer that has just loaded the same file anew, in place of its own, which goes
    // to fresh to be freed with it; the cursor and the marks stand at the start of the new data.
    void takeDataOf(FileBuffer& fresh);
    enum class Growth { Same, Grown, Shrunk, Failed };
    // Reads the bytes appended to the file since it was read onto the end of the data and counts the
    // newlines among them alone; the cursor and the marks keep their places. Shrunk: the file is smaller
    // than the data (it was truncated; only reading it anew shows it). Failed: it could not be read, and
    // the data is as it was.
    Growth readAppended();

    char fileName[MAX_PATH] = {};
    char lineImage[maxCells + 1] = {};
    int64_t dataSize = 0;
    const char* dataStart = nullptr;
    FileMark readCursor{nullptr, 0};
    FileMark pageStartMark{nullptr, 1};
    FileMark pageEndMark{nullptr, 1};
    FileMark foundMark{nullptr, 0};
    bool loaded = false;
    int32_t lineCount = 0; // newline bytes in the data
    HGLOBAL dataBlock = 0; // none when the data is the file's mapped view
    bool mapped = false;   // dataStart is a view of the file (MapFileView)

private:
    enum class LoadResult { Loaded, Refused, Reported };
    // Refused: the name stands for no regular file that can be read; refusal then says why.
    LoadResult loadFile();
    LoadResult failLoad(const char* text, const char* caption);
    void releaseData();
    const char* dataEnd() const { return dataStart + dataSize; }
    // The line number of the end of the data: the number of lines plus one.
    int32_t endLine() const;
    // Renders the line from the read cursor on into lineImage; returns where the line ends (its newline
    // byte or the end of the data).
    const char* renderLine(int width, int firstColumn);

    // Maps the opened file, or reads it into a block where it cannot be mapped.
    LoadResult takeData(HFILE file, uint64_t size);
    LoadResult readData(HFILE file, uint64_t size);
    // The two ways readAppended takes in the file's new bytes, by the kind of data; false when they cannot.
    bool mapAppended(uint64_t fileSize, uint64_t& total);
    bool readAppendedIntoBlock(uint64_t fileSize, uint64_t& total);

    const char* refusal = nullptr;
    bool toldFileChanged = false;
};
