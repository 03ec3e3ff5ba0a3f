// How a line of a file shows in the cells of a text pane: tabs to the next multiple of eight columns, control
// bytes taking columns but no cells, and every other byte as the glyph its cell shows. The file buffer
// renders its lines with it, and so do the scans of a filter, on the threads that scan.
#pragma once

#include <cstdint>

// Renders the line that starts at line (its data ending at end) into image: the cells from firstColumn on,
// at most width of them, a tab's cells blank; cells behind the line's end are left as they were. Returns
// where the line ends (its newline byte or end); cells receives how many cells the line reaches, at most
// width.
const char* renderLineImage(const char* line, const char* end, int width, int64_t firstColumn, char* image,
                            int& cells);
