// The drop handle's block: a header with the point and the offset of the names, then each name
// NUL-terminated, then one more NUL, in a movable global memory block that DragFinish frees.
#include <algorithm>
#include <cstring>

#include "platform/api/kernel.h"
#include "platform/api/shell.h"
#include "platform/api/user.h"
#include "platform/shell/drop_block.h"

namespace platform::shell {

namespace {

constexpr uint32_t kDropMagic = 0x504F5244; // "DROP": DragFinish frees no block but a drop handle's

struct DropHeader {
    uint32_t magic;
    uint32_t namesOffset;
    POINT point;
    BOOL inClient;
};

// The block's header and names while it is locked; none for a handle that is no drop block.
class LockedDrop {
public:
    explicit LockedDrop(HDROP drop) : drop_(drop) {
        if (GlobalSize(drop) < sizeof(DropHeader)) return;
        bytes_ = static_cast<char*>(GlobalLock(drop));
        if (bytes_ && header().magic != kDropMagic) {
            GlobalUnlock(drop);
            bytes_ = nullptr;
        }
    }
    ~LockedDrop() {
        if (bytes_) GlobalUnlock(drop_);
    }
    LockedDrop(const LockedDrop&) = delete;
    LockedDrop& operator=(const LockedDrop&) = delete;

    explicit operator bool() const { return bytes_ != nullptr; }
    DropHeader header() const {
        DropHeader h;
        std::memcpy(&h, bytes_, sizeof h);
        return h;
    }
    // Each name in order; the block's size bounds the walk so a damaged block cannot lead it astray.
    template <class Visit> void forEachName(Visit visit) const {
        size_t size = GlobalSize(drop_);
        size_t at = header().namesOffset;
        for (UINT index = 0; at < size && bytes_[at]; ++index) {
            const char* name = bytes_ + at;
            size_t length = strnlen(name, size - at);
            if (!visit(index, name, length)) return;
            at += length + 1;
        }
    }

private:
    HDROP drop_;
    char* bytes_ = nullptr;
};

} // namespace

HDROP makeDropBlock(POINT point, bool inClient, const std::vector<std::string>& files) {
    size_t size = sizeof(DropHeader) + 1;
    for (const std::string& file : files)
        size += file.size() + 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    char* bytes = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
    if (!bytes) {
        if (block) GlobalFree(block);
        return 0;
    }
    DropHeader header{kDropMagic, sizeof(DropHeader), point, inClient ? TRUE : FALSE};
    std::memcpy(bytes, &header, sizeof header);
    char* at = bytes + sizeof header;
    for (const std::string& file : files) {
        std::memcpy(at, file.c_str(), file.size() + 1);
        at += file.size() + 1;
    }
    GlobalUnlock(block);
    return block;
}

} // namespace platform::shell

using platform::shell::DropHeader;
using platform::shell::LockedDrop;

void DragAcceptFiles(HWND window, BOOL accept) {
    if (!IsWindow(window)) return;
    LONG_PTR style = GetWindowLong(window, GWL_EXSTYLE);
    SetWindowLong(window, GWL_EXSTYLE, accept ? style | WS_EX_ACCEPTFILES : style & ~WS_EX_ACCEPTFILES);
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size) {
    LockedDrop block(drop);
    if (!block) return 0;
    UINT result = 0;
    block.forEachName([&](UINT at, const char* name, size_t length) {
        if (index == 0xFFFF) {
            result = at + 1;
            return true;
        }
        if (at != index) return true;
        size_t copied = length;
        if (buffer) {
            if (size == 0) return false;
            copied = std::min<size_t>(length, size - 1u);
            std::memcpy(buffer, name, copied);
            buffer[copied] = '\0';
        }
        result = static_cast<UINT>(std::min<size_t>(copied, 0xFFFF));
        return false;
    });
    return result;
}

BOOL DragQueryPoint(HDROP drop, LPPOINT point) {
    LockedDrop block(drop);
    if (!block || !point) return FALSE;
    DropHeader header = block.header();
    *point = header.point;
    return header.inClient;
}

void DragFinish(HDROP drop) {
    if (LockedDrop(drop)) GlobalFree(drop);
}
