/*
 * Collects errors in the order they are reported and renders them as text, one line each; without
 * errors the text is empty.
 */
#include "tools/rescomp/diagnostics.h"

namespace rescomp {

void Diagnostics::error(const std::string& file, int line, std::string message) {
    list.push_back(Diagnostic{file, line, std::move(message)});
}

std::string Diagnostics::format() const {
    std::string text;
    for (const Diagnostic& d : list)
        text += d.file + ":" + std::to_string(d.line) + ": error: " + d.message + "\n";
    return text;
}

} // namespace rescomp
