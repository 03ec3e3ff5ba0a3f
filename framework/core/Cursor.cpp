/*
 * Loads a cursor handle in one of three ways and records in owned whether the destructor may
 * destroy it.
 */
#include "framework/core/Cursor.h"

#include "framework/core/Application.h"
#include "platform/api/user.h"

Cursor::Cursor() : handle(LoadCursor(0, IDC_ARROW)) {}

Cursor::Cursor(uint16_t systemCursorId)
    : handle(systemCursorId ? LoadCursor(0, MAKEINTRESOURCE(systemCursorId)) : 0) {}

Cursor::Cursor(const ResourceName& resource) : name(resource), owned(1) {
    // A name without an instance is looked up in the application's own module.
    HINSTANCE instance = name.instance ? name.instance : Application::instanceHandle();
    handle = LoadCursor(instance, name.value());
}

Cursor::~Cursor() {
    if (owned == 1 && handle) DestroyCursor(handle);
}
