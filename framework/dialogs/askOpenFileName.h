// The system's Open dialog behind one call: the filter list in the double-NUL form, the default extension
// from the initial text or the first pattern, and the chosen path with an ok flag.
#pragma once

#include <cstdint>

class Window;

struct FileNameResult {
    char path[256];
    int16_t ok;
};

// filters: pairs of description and pattern, ended by a null pointer; none gives "All Files (*.*)".
FileNameResult& askOpenFileName(Window* owner, const char* title, const char* initialText,
                                const char* const* filters, FileNameResult& result);
