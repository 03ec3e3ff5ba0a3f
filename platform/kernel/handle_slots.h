// The reuse policy that the layer's handle tables share (windows, menus, GDI objects): 16-bit values are
// handed out in increasing order from the first one, and freed values come back oldest first, only after
// every value up to the last has been used once, so that a handle kept after its object went keeps failing
// instead of naming a newer object. A layer-internal header, included by nothing outside platform/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace platform::kernel {

template <typename T> class HandleSlots {
public:
    // Values below `first` are never handed out; `last` is the highest one that is.
    HandleSlots(uint16_t first, uint16_t last) : slots_(first), last_(last) {}

    // The table keeps the object under a new handle; 0 when every value is taken.
    uint16_t add(std::unique_ptr<T> object) {
        uint16_t handle = 0;
        if (slots_.size() <= last_) {
            handle = static_cast<uint16_t>(slots_.size());
            slots_.emplace_back();
        } else if (!freed_.empty()) {
            handle = freed_.front();
            freed_.pop_front();
        } else {
            return 0;
        }
        slots_[handle] = std::move(object);
        return handle;
    }

    T* find(uint16_t handle) const { return handle < slots_.size() ? slots_[handle].get() : nullptr; }

    // Takes the object out of the table, whose slot is empty from then on (so that the object's
    // destruction sees its handle as stale); none when the handle names nothing.
    std::unique_ptr<T> take(uint16_t handle) {
        if (!find(handle)) return nullptr;
        std::unique_ptr<T> object = std::move(slots_[handle]);
        freed_.push_back(handle);
        return object;
    }

    // Every handle that names an object, in increasing order.
    template <typename F> void forEach(F&& f) const {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i]) f(static_cast<uint16_t>(i));
    }

private:
    std::vector<std::unique_ptr<T>> slots_;
    std::deque<uint16_t> freed_;
    uint16_t last_;
};

} // namespace platform::kernel
