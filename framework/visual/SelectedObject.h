// A pen or brush selected into a device context for one drawing step: the previous object is put back when
// it goes. It deletes what it selected only when told that it made it.
#pragma once

#include "platform/api/gdi.h"

class SelectedObject {
public:
    // owned: the object is deleted afterwards; stock objects are not.
    SelectedObject(HDC dc, HGDIOBJ object, bool owned = false) : dc_(dc), object_(object), owned_(owned) {
        previous_ = SelectObject(dc_, object_);
    }
    ~SelectedObject() {
        SelectObject(dc_, previous_);
        if (owned_) DeleteObject(object_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_;
    bool owned_;
};
