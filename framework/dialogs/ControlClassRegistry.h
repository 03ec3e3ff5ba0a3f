// The process-wide registry of window classes that dialog templates may name for their items, and of the
// factories that make framework controls for class names (the 3D controls register theirs).
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"
#include "framework/core/String.h"
#include "platform/api/types.h"

class LayoutBox;
class Window;

struct ControlClassRecord : HeapObject {
    String className;
    WNDPROC procedure = nullptr;
    WNDPROC procedureInstance = nullptr;
    int32_t extra = 0;
    HINSTANCE module = 0;
    // What GetClassInfo reports for the class: the procedure unhandled messages go to.
    WNDPROC classProcedure = nullptr;
};

// Makes a control for a template item: the dialog, the item's layout, style, id and text, and the
// template's extra bytes with their count.
using ControlCreator = Window* (*)(Window* dialog, LayoutBox* layout, DWORD style, uint16_t controlId,
                                   const char* text, const uint8_t* extra, uint8_t extraCount);

struct ControlFactory : HeapObject {
    String className;
    ControlCreator creator = nullptr;
};

// Records a class; its module (when above 32) is freed with FreeLibrary when the application ends.
void registerControlClass(const char* className, WNDPROC procedure, int32_t extra, HINSTANCE module);
// The record of the class, compared as the framework compares class names (without regard to case).
const ControlClassRecord* findControlClass(const char* className);

void registerControlFactory(const char* className, ControlCreator creator);
// The factory of the class name, compared without regard to case; none when there is none.
ControlCreator findControlFactory(const char* className);
