// Tracing by area: TESSARAL_TRACE holds a comma-separated list of the areas whose tracing is on
// (TESSARAL_TRACE=msg,debug). Layer-internal: the layer's tracing code asks here, and nowhere else reads the
// variable.
#pragma once

namespace platform::kernel {

// Whether the list names the area as one of its comma-separated words.
bool listNamesArea(const char* list, const char* area);
// Whether TESSARAL_TRACE names the area.
bool traceAreaOn(const char* area);

} // namespace platform::kernel
