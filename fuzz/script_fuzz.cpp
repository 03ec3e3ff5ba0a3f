// Fuzzes the script parser of the script driver: any text is either a script or a located error, and the
// text of every parsed line is valid Windows-1252 that converts to UTF-8 and back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/automation/script.h"
#include "platform/host/windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::automation;
    using namespace platform::host;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = parseScript(text, "fuzz", error);
    if (!script && error.rfind("fuzz:", 0) != 0) std::abort();
    if (script)
        for (const ScriptLine& line : script->lines) {
            auto back = windows1252FromUtf8(utf8FromWindows1252(line.text));
            if (!back || *back != line.text) std::abort();
        }
    return 0;
}
