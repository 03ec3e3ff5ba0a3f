// A set of bindings that a window routes its commands to before its own handlers (a window's Menu). It
// imposes class flags on its owner window when bindings are added with that owner.
#pragma once

#include <cstdint>

#include "framework/core/Binding.h"
#include "framework/core/EventHandler.h"

class ObjectList;
class Window;

class HandlerSet : public EventHandler {
public:
    HandlerSet() = default;
    HandlerSet(const HandlerSet&) = delete;
    HandlerSet& operator=(const HandlerSet&) = delete;
    // Frees every binding and the list.
    ~HandlerSet() override;
    // Offers the Event to the bindings, the most recently added first; 1 when a handler returned nonzero.
    virtual int dispatch(const Event& event);

    // Takes the binding over and puts it first; with an owner, the owner's class flags gain the set's.
    // A binding that cannot be listed for want of memory is freed.
    void addBinding(Binding* binding, Window* owner);
    // Removes and frees the first binding that matches a probe of the message for the owner's window.
    void removeBinding(UINT message, HWND ownerWindow);
    void setFlags(uint32_t flags) { flags_ |= flags; }
    uint32_t flags() const { return flags_; }

private:
    ObjectList* bindings_ = nullptr;
    uint32_t flags_ = 0;
};
