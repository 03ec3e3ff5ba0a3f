// The bytes that can begin a match, worked out per match call from the first nodes of the program, so that
// the matcher skips start positions where no attempt can succeed without running the program there. When the
// program can match without consuming a character, or its start is too involved to follow cheaply, there is
// no filter and every position is tried.
#pragma once

#include <cstdint>

namespace regexp {

class StartFilter {
public:
    explicit StartFilter(const unsigned char* program);

    bool active() const { return usable; }
    // True when the program begins with one node that consumes one character of the filter's bytes: a
    // position the filter lets through has then already matched that node.
    bool decidesEntryNode() const { return decidesEntry; }
    // Only meaningful when active: the first position from `from` on whose byte can begin a match, or the
    // terminating NUL (which never begins one then).
    const char* nextStart(const char* from) const {
        while (!isStop(static_cast<unsigned char>(*from)))
            ++from;
        return from;
    }

private:
    bool collect(const unsigned char* node);
    void addMembers(const char* members, bool complement);

    bool isStop(unsigned char byte) const { return stops[byte / 64] >> (byte % 64) & 1; }
    void addStop(unsigned char byte) { stops[byte / 64] |= uint64_t(1) << (byte % 64); }

    // The bytes that can begin a match, and the NUL, where every scan stops.
    uint64_t stops[4] = {1, 0, 0, 0};
    bool usable = false;
    bool decidesEntry = false;
    int budget;
};

} // namespace regexp
