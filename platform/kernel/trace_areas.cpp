/*
 * Answers whether an area is traced by searching the variable's text afresh at each call.
 */
#include "platform/kernel/trace_areas.h"

#include <cstdlib>
#include <cstring>

namespace platform::kernel {

bool listNamesArea(const char* list, const char* area) {
    if (!list) return false;
    size_t length = std::strlen(area);
    for (const char* p = std::strstr(list, area); p; p = std::strstr(p + 1, area)) {
        // "msg" inside "msgs,msg" is passed over until the second, whole word matches.
        bool starts = p == list || p[-1] == ',';
        bool ends = p[length] == '\0' || p[length] == ',';
        if (starts && ends) return true;
    }
    return false;
}

bool traceAreaOn(const char* area) {
    return listNamesArea(std::getenv("TESSARAL_TRACE"), area);
}

} // namespace platform::kernel
