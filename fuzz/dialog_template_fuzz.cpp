// Dialog templates of any bytes: the reader takes the header and then items within the data's size, never
// a byte beyond it, and every text it hands out ends inside the data.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/dialogs/DialogTemplateReader.h"

namespace {

void checkInside(const char* text, const uint8_t* data, size_t size) {
    if (!text) return;
    auto* at = reinterpret_cast<const uint8_t*>(text);
    if (at < data || at >= data + size) std::abort();
    if (!std::memchr(at, 0, static_cast<size_t>(data + size - at))) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    // An exact copy, so that the sanitizer sees a read past the end.
    std::vector<uint8_t> data(input, input + size);
    DialogTemplateReader reader(data.data(), data.size());
    DialogTemplateHeader header;
    if (!reader.readHeader(header)) return 0;
    checkInside(header.caption, data.data(), size);
    checkInside(header.menuName, data.data(), size);
    checkInside(header.faceName, data.data(), size);
    DialogTemplateItem item;
    for (int n = 0; n < header.itemCount && reader.readItem(item); ++n) {
        checkInside(item.className, data.data(), size);
        checkInside(item.text, data.data(), size);
        if (item.extraCount &&
            (item.extra < data.data() || item.extra + item.extraCount > data.data() + size))
            std::abort();
        if (reader.offset() > size) std::abort();
    }
    return 0;
}
