/*
 * Loads an icon by its resource name, from a module file opened just for the load or from an
 * instance already at hand, and destroys the handle only while owned is still set.
 */
#include "framework/core/Icon.h"

#include "framework/core/Application.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"

Icon::Icon(const ResourceName& resource) : name(resource) {
    if (name.moduleFileName) {
        // Below 32 is a failure: the handle stays 0.
        HINSTANCE library = LoadLibrary(name.moduleFileName);
        if (library < 32) return;
        handle = LoadIcon(library, name.value());
        FreeLibrary(library);
        return;
    }
    handle = LoadIcon(name.instance ? name.instance : Application::instanceHandle(), name.value());
}

Icon::~Icon() {
    if (owned && handle) DestroyIcon(handle);
}
