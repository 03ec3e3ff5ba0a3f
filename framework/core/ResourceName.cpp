/*
 * Holds a resource's id or text and keeps track of who frees the text. Text given to a constructor
 * is borrowed; copyOf makes an owned heap copy, and copying an owning record makes another, so
 * each owner frees its own. The module file name is shared in every case and must outlive the
 * records.
 */
#include "framework/core/ResourceName.h"

#include <cstring>

#include "framework/core/Heap.h"

namespace {

char* heapCopy(const char* text) {
    // One more byte for the terminating zero.
    size_t bytes = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(heapAllocate(bytes));
    if (copy) std::memcpy(copy, text, bytes);
    return copy;
}

} // namespace

ResourceName::ResourceName(const char* text, const char* moduleFileName, HINSTANCE instance)
    : text(text), moduleFileName(moduleFileName), instance(instance) {}

ResourceName::ResourceName(uint16_t id, const char* moduleFileName, HINSTANCE instance)
    : id(id), moduleFileName(moduleFileName), instance(instance) {}

ResourceName ResourceName::copyOf(const char* text, const char* moduleFileName, HINSTANCE instance) {
    // Starts without text, so a null text or a failed copy leaves a record that owns nothing.
    ResourceName name(static_cast<const char*>(nullptr), moduleFileName, instance);
    if (text && (name.text = heapCopy(text))) name.ownsText = 1;
    return name;
}

ResourceName::ResourceName(const ResourceName& other) {
    copyFrom(other);
}

ResourceName& ResourceName::operator=(const ResourceName& other) {
    // Otherwise the text would be freed and then copied from.
    if (this == &other) return *this;
    if (ownsText) heapFree(const_cast<char*>(text));
    copyFrom(other);
    return *this;
}

ResourceName::~ResourceName() {
    if (ownsText) heapFree(const_cast<char*>(text));
}

void ResourceName::copyFrom(const ResourceName& other) {
    id = other.id;
    moduleFileName = other.moduleFileName;
    instance = other.instance;
    ownsText = 0;
    text = other.text;
    // If the heap copy fails, text becomes null rather than sharing a pointer that the other
    // record will free.
    if (other.ownsText && other.text) {
        text = heapCopy(other.text);
        ownsText = text ? 1 : 0;
    }
}
