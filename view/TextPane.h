// The window that shows one file as a grid of text rows, one row per line, cut to the pane's width from its
// first visible column on. It has no backing store and no line index: every drawing reads the rows it needs
// through its file buffer's read cursor. It scrolls by keys and scroll bars, selects whole lines with the
// mouse and copies them. Owned by its view child; owns the file buffer, the scroller and the clipboard
// object.
#pragma once

#include <cstdint>

#include "framework/core/PaneWindow.h"
#include "view/FileBuffer.h"

class Clipboard;

class TextPane : public PaneWindow {
public:
    // Loads the file (a failure has been reported when this returns); the owner checks
    // fileBuffer.isLoaded().
    TextPane(Window* owner, LayoutBox* layout, const char* fileName, bool addVScroll, bool addHScroll);
    ~TextPane() override;

    int16_t onMouseMove(const Event& event) override;
    int16_t onButtonUp(const Event& event) override;
    int16_t onButtonDown(const Event& event) override;
    int16_t onPaint(const Event& event) override;

    // Cells of the "W"-wide grid that fit the client size in pixels; sets the vertical bar's range. When the
    // cell size changed since the last layout, the pane is erased at its next paint: the rows of the new
    // grid cover only part of what the old one drew.
    void layout(int width, int height);
    void drawRow(const char* text, int column, int row);
    void drawEndOfFile(int column, int row);
    void redrawPage();
    void pageDown();
    void pageUp();
    void redrawSelection();

    void lineUp();
    void lineDown();
    void goToStart();
    void goToEnd();
    // The page shows the line that starts at position showOffset rows below its top, selected; the line's
    // number is foundMark's.
    void showFoundLine(const char* position);
    int copySelection();
    void updateScrollBars();
    // Reads the file anew and keeps the user's place: the same first line on the page where it still
    // exists, else the last page; the same column; the found mark where its line still exists; no
    // selection. A file that cannot be read shows the boxes of opening it and the pane keeps its data.
    // True when the file was read.
    bool reload();
    // While on, the pane watches its file: appended lines appear, and when the page showed the end of the
    // file it moves with it; a file replaced under its name or truncated is read anew from its start; a
    // deleted file ends the following with a box that says so.
    void follow(bool on);
    bool following() const { return fileWatch != 0; }
    int16_t onFileChange(const Event& event);
    void orderSelection();
    // Key-down and system-key-down of the view child: 1 when the key moves the view.
    int16_t onKey(const Event& event);

    FileBuffer fileBuffer;
    Window* owner;
    int16_t selAnchorCol = 0;
    int16_t selAnchorRow = 0;
    int16_t selEndCol = 0;
    int16_t selEndRow = 0;
    int16_t selRedrawRows = 0;
    int16_t selShown = 0;
    int16_t dragging = 0;
    int16_t selFirstCol = 0;
    int16_t selFirstRow = 0;
    int16_t selLastCol = 0;
    int16_t selLastRow = 0;
    int16_t rows = 0;
    int16_t columns = 0;
    int16_t firstColumn = 0;
    int16_t showOffset = 3;
    Clipboard* clipboard = nullptr;

private:
    SIZE cellSize();
    // The cell of the last layout; when it or the grid of rows and columns changes, the whole pane is
    // painted afresh.
    SIZE laidOutCell{0, 0};
    // Rows 0 to rows - 1 from the read cursor on: lines, then the end-of-file row, then blank rows.
    void drawPageDownwards();
    // Shows the data of a buffer that read the file anew: the page at its start, or its last page when
    // endShown; no selection.
    void showNewData(FileBuffer& fresh, bool endShown);
    void dropSelection();
    UINT fileWatch = 0;
    // The start of line n, or none when the data has no such line.
    bool findLineStart(int32_t n, FileMark& start);
    // The cell under the mouse point of the event, as (column, row).
    POINT cellAt(const Event& event);
};
