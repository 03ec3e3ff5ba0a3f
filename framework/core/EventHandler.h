// The root of every object that takes part in message dispatch: all windows, every HandlerSet, scrollers.
#pragma once

#include "framework/core/Event.h"
#include "framework/core/HeapObject.h"

class EventHandler : public HeapObject {
public:
    virtual ~EventHandler() = default;
    // Default processing: DefWindowProc with the Event's values; 0 without an Event.
    virtual LRESULT defaultProc(const Event* event);
};
