// Menus from templates: a header of two words (version, then how many bytes follow it before the items),
// then per item its option word (MF_POPUP for a pop-up, MF_END on the last item of each level), the
// command id unless it is a pop-up, and the text with its NUL; a pop-up's items follow it directly. An
// item with id 0 and no text is a separator. LoadMenu reads the template of the program's resources,
// within the resource's size.
#include <cstring>
#include <string>

#include "platform/api/kernel.h"
#include "platform/api/user.h"

namespace platform::user {

namespace {

class TemplateReader {
public:
    TemplateReader(const BYTE* data, size_t size) : data_(data), size_(size) {}

    bool word(UINT& value) {
        if (size_ - at_ < 2) return false;
        value = static_cast<UINT>(data_[at_] | (data_[at_ + 1] << 8));
        at_ += 2;
        return true;
    }

    bool text(std::string& value) {
        const void* end = std::memchr(data_ + at_, 0, size_ - at_);
        if (!end) return false;
        size_t length = static_cast<const BYTE*>(end) - (data_ + at_);
        value.assign(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length + 1;
        return true;
    }

    bool skip(size_t bytes) {
        if (size_ - at_ < bytes) return false;
        at_ += bytes;
        return true;
    }

private:
    const BYTE* data_;
    size_t size_;
    size_t at_ = 0;
};

// Reads one level's items into the menu, up to the item marked MF_END.
bool readItems(TemplateReader& in, HMENU menu) {
    while (true) {
        UINT options = 0, id = 0;
        std::string text;
        if (!in.word(options)) return false;
        if (!(options & MF_POPUP) && !in.word(id)) return false;
        if (!in.text(text)) return false;
        UINT state =
            options & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP);
        if (options & MF_POPUP) {
            HMENU popup = CreatePopupMenu();
            if (!popup) return false;
            if (!readItems(in, popup)) {
                DestroyMenu(popup);
                return false;
            }
            AppendMenu(menu, MF_POPUP | state, popup, text.c_str());
        } else if (id == 0 && text.empty()) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenu(menu, MF_STRING | state, id, text.c_str());
        }
        if (options & MF_END) return true;
    }
}

HMENU loadTemplate(const BYTE* data, size_t size) {
    TemplateReader in(data, size);
    UINT version = 0, offset = 0;
    if (!in.word(version) || !in.word(offset) || !in.skip(offset)) return 0;
    HMENU menu = CreateMenu();
    if (menu && !readItems(in, menu)) {
        DestroyMenu(menu);
        return 0;
    }
    return menu;
}

} // namespace

} // namespace platform::user

using namespace platform::user;

// Without a size the template is read as far as its items go, as on the original.
HMENU LoadMenuIndirect(const void* menuTemplate) {
    if (!menuTemplate) return 0;
    return loadTemplate(static_cast<const BYTE*>(menuTemplate), SIZE_MAX / 2);
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    HRSRC resource = FindResource(instance, name, RT_MENU);
    if (!resource) return 0;
    HGLOBAL block = LoadResource(instance, resource);
    if (!block) return 0;
    HMENU menu =
        loadTemplate(static_cast<const BYTE*>(LockResource(block)), SizeofResource(instance, resource));
    GlobalUnlock(block);
    FreeResource(block);
    return menu;
}
