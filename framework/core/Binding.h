// Bindings connect a message, a range of command ids or a control's notification to a member function of any
// framework object. The member function is held by a small type-erased thunk inside the binding record, so
// that making a binding allocates nothing but the record itself (from the framework heap).
#pragma once

#include <cstdint>
#include <cstring>

#include "framework/core/Event.h"
#include "framework/core/HeapObject.h"

// A member function of some object, taking the Event and returning 16 bits, nonzero meaning handled.
class Handler {
public:
    Handler() = default;
    template <typename Object, typename Target>
    Handler(Object* target, int16_t (Target::*method)(const Event&))
        : target_(static_cast<Target*>(target)), call_(&invoke<Target>) {
        static_assert(sizeof method <= sizeof method_,
                      "a member function pointer larger than the thunk holds");
        std::memcpy(method_, &method, sizeof method);
    }

    int16_t operator()(const Event& event) const { return call_ ? call_(target_, method_, event) : 0; }
    const void* target() const { return target_; }

private:
    using Call = int16_t (*)(void* target, const unsigned char* method, const Event& event);
    template <typename Target>
    static int16_t invoke(void* target, const unsigned char* stored, const Event& event) {
        int16_t (Target::*method)(const Event&);
        std::memcpy(&method, stored, sizeof method);
        return (static_cast<Target*>(target)->*method)(event);
    }

    void* target_ = nullptr;
    Call call_ = nullptr;
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
};

// One handler record: message, wParam range [first, last] and an optional window filter.
class Binding : public HeapObject {
public:
    Binding(UINT message, uint16_t first, uint16_t last, HWND windowFilter, Handler handler)
        : first(first), last(last), message(message), windowFilter(windowFilter), handler(handler) {}
    virtual ~Binding() = default;
    virtual bool matches(const Event& event) const;

    uint16_t first;
    uint16_t last;
    UINT message;
    HWND windowFilter; // 0 accepts any window
    Handler handler;
};

// A message bound for every wParam, filtered by the observed window's handle at binding time.
class MessageBinding : public Binding {
public:
    MessageBinding(UINT message, HWND windowFilter, Handler handler)
        : Binding(message, 0, 0xFFFF, windowFilter, handler) {}
};

// WM_COMMAND for one id or an inclusive range of ids, from any window.
class CommandBinding : public Binding {
public:
    CommandBinding(uint16_t first, uint16_t last, Handler handler);
};

// WM_COMMAND from one control (its id, its handle in lParam's low word) with one notification code.
class NotificationBinding : public Binding {
public:
    NotificationBinding(uint16_t controlId, HWND control, uint16_t code, Handler handler);
    bool matches(const Event& event) const override;

    HWND notifyWindow;
    uint16_t notifyCode;
};

class ObjectList;

// Offers the Event to the bindings of a list in list order; the first handler that returns nonzero ends the
// walk, and the result is then 1. 0 when no handler took it (or there is no list).
int offerToBindings(ObjectList* bindings, const Event& event);
// Removes and frees the first binding that matches the probe Event; false when none does.
bool removeFirstMatchingBinding(ObjectList* bindings, const Event& probe);
// Frees every binding of the list and the list.
void deleteBindings(ObjectList* bindings);
