// The soak run's random numbers: a small generator of its own (splitmix64), so that a seed gives the same
// script with every compiler and standard library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace soak {

class SoakRandom {
public:
    explicit SoakRandom(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From 0 to count - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<uint64_t>(count)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[below(int(items.size()))];
    }

private:
    uint64_t state_;
};

} // namespace soak
