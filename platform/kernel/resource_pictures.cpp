// The pictures among the resources: LoadBitmap makes a bitmap of a packed device-independent bitmap, and
// LoadIcon an icon of the best image of an icon directory, made once and shared. The GDI decodes the
// pictures; this file only finds them and hands their parts over.
#include <cstring>
#include <map>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "platform/gdi/shared_icon.h"
#include "platform/kernel/resource_table.h"
#include "platform/kernel/system_icons.h"

namespace {

// A resource loaded into a global block for as long as the object lives: the block's memory is aligned for
// the headers that the tables' byte arrays are not.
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

// Where a packed DIB's bits begin: after the header and its colour table.
size_t bitsOffset(const BITMAPINFOHEADER& header) {
    size_t colours = header.biClrUsed         ? header.biClrUsed
                     : header.biBitCount <= 8 ? size_t{1} << header.biBitCount
                                              : 0;
    return header.biSize + colours * sizeof(RGBQUAD);
}

size_t dibRowBytes(int width, int bitsPerPixel) {
    return (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

bool validDib(const uint8_t* data, DWORD size) {
    if (!data || size < sizeof(BITMAPINFOHEADER)) return false;
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(data);
    return header->biSize >= sizeof(BITMAPINFOHEADER) && header->biWidth > 0 && header->biHeight > 0 &&
           bitsOffset(*header) <= size;
}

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

// A bitmap in the screen's format (32 bits a pixel, as CreateDIBitmap makes for the screen) with the DIB's
// pixels; bitsPerPixel 1 makes a monochrome one.
HBITMAP bitmapOfDib(const BITMAPINFO* info, const void* bits, int bitsPerPixel) {
    const BITMAPINFOHEADER& header = info->bmiHeader;
    HBITMAP bitmap = CreateBitmap(header.biWidth, header.biHeight, 1, bitsPerPixel, nullptr);
    if (bitmap && SetDIBits(0, bitmap, 0, static_cast<UINT>(header.biHeight), bits, info, DIB_RGB_COLORS) !=
                      header.biHeight) {
        DeleteObject(bitmap);
        return 0;
    }
    return bitmap;
}

// An icon image is a DIB of twice the icon's height: the colour rows, then the 1-bit mask rows. The colour
// part becomes a 32-bit bitmap and the mask a monochrome one, whose bits are what CreateIcon takes.
HICON iconOfImage(HINSTANCE instance, const LoadedResource& image) {
    if (!validDib(image.data, image.size)) return 0;
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(image.data);
    int width = header->biWidth, height = header->biHeight / 2;
    size_t colourBytes = dibRowBytes(width, header->biBitCount) * height;
    size_t maskStart = bitsOffset(*header) + colourBytes;
    if (height <= 0 || maskStart + dibRowBytes(width, 1) * height > image.size) return 0;

    std::vector<uint8_t> colourInfo(image.data, image.data + bitsOffset(*header));
    auto* colourHeader = reinterpret_cast<BITMAPINFOHEADER*>(colourInfo.data());
    colourHeader->biHeight = height;
    colourHeader->biSizeImage = static_cast<DWORD>(colourBytes);
    HBITMAP colour = bitmapOfDib(reinterpret_cast<const BITMAPINFO*>(colourInfo.data()),
                                 image.data + bitsOffset(*header), 32);

    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } maskInfo{{sizeof(BITMAPINFOHEADER), width, height, 1, 1, BI_RGB, 0, 0, 0, 2, 0},
               {{0, 0, 0, 0}, {255, 255, 255, 0}}};
    HBITMAP mask = bitmapOfDib(reinterpret_cast<const BITMAPINFO*>(&maskInfo), image.data + maskStart, 1);

    size_t colourRow = (static_cast<size_t>(width) * 32 + 15) / 16 * 2;
    size_t maskRow = (static_cast<size_t>(width) + 15) / 16 * 2;
    std::vector<uint8_t> colourBits(colourRow * height), maskBits(maskRow * height);
    HICON icon = 0;
    if (colour && mask &&
        GetBitmapBits(colour, static_cast<LONG>(colourBits.size()), colourBits.data()) ==
            static_cast<LONG>(colourBits.size()) &&
        GetBitmapBits(mask, static_cast<LONG>(maskBits.size()), maskBits.data()) ==
            static_cast<LONG>(maskBits.size()))
        icon = CreateIcon(instance, width, height, 1, 32, maskBits.data(), colourBits.data());
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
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
    if (!validDib(dib.data, dib.size)) return 0;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data);
    return bitmapOfDib(info, dib.data + bitsOffset(info->bmiHeader), 32);
}

// System icon names give the shared system icons, whatever the instance. An icon resource is made into an
// icon once and shared from then on: every window class that loads it gets the same handle, and
// DestroyIcon leaves it, so that opening and closing windows costs no icon each time.
HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    if (HICON shared = platform::kernel::systemIcon(name)) return shared;
    const platform::kernel::ResourceEntry* directoryEntry =
        platform::kernel::findResourceEntry(name, RT_GROUP_ICON);
    if (!directoryEntry) return 0;
    auto& icons = loadedIcons();
    if (auto it = icons.find(directoryEntry); it != icons.end()) return it->second;

    LoadedResource directory(name, RT_GROUP_ICON);
    const uint8_t* entry = bestIconEntry(directory.data, directory.size);
    if (!entry) return 0;
    HICON icon = iconOfImage(instance, LoadedResource(MAKEINTRESOURCE(entry[12] | entry[13] << 8), RT_ICON));
    if (!icon) return 0;
    platform::gdi::shareIcon(icon);
    icons.emplace(directoryEntry, icon);
    return icon;
}
