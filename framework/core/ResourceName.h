// Designates a resource: by an integer id (when nonzero) or by a text name, in the application's module or
// in a named module file, optionally of a given instance.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "platform/api/types.h"

class ResourceName : public HeapObject {
public:
    ResourceName() = default;
    // The text is not copied: it must outlive the record.
    explicit ResourceName(const char* text, const char* moduleFileName = nullptr, HINSTANCE instance = 0);
    explicit ResourceName(uint16_t id, const char* moduleFileName = nullptr, HINSTANCE instance = 0);
    // A record that owns a heap copy of text (none when the heap has no memory left).
    static ResourceName copyOf(const char* text, const char* moduleFileName = nullptr,
                               HINSTANCE instance = 0);
    // Copies the text when the source owns it, otherwise shares the pointer.
    ResourceName(const ResourceName& other);
    ResourceName& operator=(const ResourceName& other);
    ~ResourceName();

    // The value passed to the system as the name: MAKEINTRESOURCE (id) when id is nonzero, else the text.
    LPCSTR value() const { return id ? MAKEINTRESOURCE(id) : text; }

    const char* text = nullptr;
    uint16_t id = 0;
    const char* moduleFileName = nullptr;
    uint16_t ownsText = 0;
    HINSTANCE instance = 0;

private:
    void copyFrom(const ResourceName& other);
};
