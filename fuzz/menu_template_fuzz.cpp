// Menu templates of any bytes: LoadMenu reads them within the resource's size and either refuses them or
// builds a menu tree; a template it takes is read by LoadMenuIndirect to the same tree without a byte
// beyond its end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/kernel/resource_table.h"

namespace {

// The tree as one text: per item its state, id and text, a pop-up's items in brackets after it.
std::string describe(HMENU menu, int depth) {
    if (depth > 1000) std::abort(); // deeper than any template of the input's size could nest
    std::string text;
    int count = GetMenuItemCount(menu);
    if (count < 0) std::abort();
    for (int i = 0; i < count; ++i) {
        char label[256];
        int length = GetMenuString(menu, i, label, sizeof label, MF_BYPOSITION);
        if (length < 0 || length >= static_cast<int>(sizeof label)) std::abort();
        text += std::to_string(GetMenuState(menu, i, MF_BYPOSITION)) + ":" +
                std::to_string(GetMenuItemID(menu, i)) + ":" + std::string(label, length);
        if (HMENU popup = GetSubMenu(menu, i)) text += "[" + describe(popup, depth + 1) + "]";
        text += ";";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // No template is empty (the header alone takes four bytes), and a resource always has its bytes.
    if (size == 0) return 0;
    // A copy of exactly the input's length, so that any read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    platform::kernel::ResourceEntry entry{
        {4, nullptr}, {1, nullptr}, bytes.data(), static_cast<uint32_t>(size)};
    platform::kernel::ResourceTable table{&entry, 1};
    platform::kernel::useResourceTable(&table);
    HMENU bounded = LoadMenu(0, MAKEINTRESOURCE(1));
    platform::kernel::useResourceTable(nullptr);
    if (!bounded) return 0;

    HMENU unbounded = LoadMenuIndirect(bytes.data());
    if (!unbounded || describe(bounded, 0) != describe(unbounded, 0)) std::abort();
    DestroyMenu(bounded);
    DestroyMenu(unbounded);
    return 0;
}
