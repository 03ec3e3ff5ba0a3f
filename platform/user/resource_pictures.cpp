// The pictures among the resources: LoadBitmap makes a bitmap of a packed device-independent bitmap, and
// LoadIcon an icon of the best image of an icon directory, made once and shared. The GDI's packed-DIB
// decoder, which checks every size against the resource's length, decodes the pictures; this file only finds
// them and hands them over.
#include <cstdint>
#include <map>

#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/shared_icon.h"
#include "platform/kernel/resource_table.h"
#include "platform/user/system_icons.h"

namespace {

// A resource loaded into a global block for as long as the object lives.
class LoadedResource {
public:
    LoadedResource(LPCSTR name, LPCSTR type) {
        HRSRC resource = FindResource(0, name, type);
        size = SizeofResource(0, resource);
        block = resource ? LoadResource(0, resource) : 0;
        data = static_cast<const uint8_t*>(LockResource(block));
    }
    ~LoadedResource() {
        if (!block) return;
        GlobalUnlock(block);
        FreeResource(block);
    }
    LoadedResource(const LoadedResource&) = delete;
    LoadedResource& operator=(const LoadedResource&) = delete;

    const uint8_t* data = nullptr;
    DWORD size = 0;

private:
    HGLOBAL block = 0;
};

// The directory entry to use: the image nearest 32 x 32, and of those the one with the most colours.
const uint8_t* bestIconEntry(const uint8_t* directory, DWORD size) {
    constexpr size_t headerSize = 6, entrySize = 14;
    if (!directory || size < headerSize) return nullptr;
    size_t count = directory[4] | directory[5] << 8;
    const uint8_t* best = nullptr;
    int bestDistance = 0, bestBits = 0;
    for (size_t i = 0; i < count && headerSize + (i + 1) * entrySize <= size; ++i) {
        const uint8_t* entry = directory + headerSize + i * entrySize;
        int side = entry[0] ? entry[0] : 256;
        int distance = side > 32 ? side - 32 : 32 - side;
        int bits = entry[6] | entry[7] << 8;
        if (!best || distance < bestDistance || (distance == bestDistance && bits > bestBits)) {
            best = entry;
            bestDistance = distance;
            bestBits = bits;
        }
    }
    return best;
}

// The icons made of the resources so far, by their icon directory (the resource entry, which names one
// resource of one table for the whole run).
std::map<const platform::kernel::ResourceEntry*, HICON>& loadedIcons() {
    static std::map<const platform::kernel::ResourceEntry*, HICON> icons;
    return icons;
}

} // namespace

HBITMAP LoadBitmap(HINSTANCE, LPCSTR name) {
    LoadedResource dib(name, RT_BITMAP);
    return platform::gdi::createBitmapFromPackedDib(dib.data, dib.size);
}

// System icon names give the shared system icons, whatever the instance. An icon resource is made into an
// icon once and shared from then on: every window class that loads it gets the same handle, and
// DestroyIcon leaves it, so that opening and closing windows costs no icon each time.
HICON LoadIcon(HINSTANCE, LPCSTR name) {
    if (HICON shared = platform::user::systemIcon(name)) return shared;
    const platform::kernel::ResourceEntry* directoryEntry =
        platform::kernel::findResourceEntry(name, RT_GROUP_ICON);
    if (!directoryEntry) return 0;
    auto& icons = loadedIcons();
    if (auto it = icons.find(directoryEntry); it != icons.end()) return it->second;

    LoadedResource directory(name, RT_GROUP_ICON);
    const uint8_t* entry = bestIconEntry(directory.data, directory.size);
    if (!entry) return 0;
    LoadedResource image(MAKEINTRESOURCE(entry[12] | entry[13] << 8), RT_ICON);
    HICON icon = platform::gdi::createIconFromPackedDib(image.data, image.size);
    if (!icon) return 0;
    platform::gdi::shareIcon(icon);
    icons.emplace(directoryEntry, icon);
    return icon;
}
