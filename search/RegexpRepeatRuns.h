// What one match call has learnt about the runs of its one-character repeats (`x*`, `[0-9]+`, `.*`): where
// the run of the repeated character from a position ends, and from which position on running the node behind
// the repeat has failed up to that end. A repeat entered again inside a run it has already counted, as
// nested repeats such as `(a+)+b` do at every position of the run, then neither counts the run again nor
// tries the positions that have failed, which keeps the work of a match call linear in the text's length.
#pragma once

#include <cstdint>

namespace regexp {

struct RepeatRun {
    const unsigned char* node; // the repeat node; null for a free slot
    const char* from;          // the run holds [from, end): every start in it ends at `end`
    const char* end;
    const char* failedFrom; // the node behind the repeat fails at every position in [failedFrom, end]
};

class RepeatRuns {
public:
    // The run of `node` that holds `position`, or null.
    RepeatRun* find(const unsigned char* node, const char* position) {
        uintptr_t slot = slotIndex(node);
        RepeatRun& run = slots[slot];
        return (used >> slot & 1) && run.node == node && run.from <= position && position <= run.end
                   ? &run
                   : nullptr;
    }
    // The one slot for `node`, free or holding a run: a repeat seen in another run than the one its slot
    // holds replaces that run, which only costs counting and trying again.
    RepeatRun& slotOf(const unsigned char* node) {
        uintptr_t slot = slotIndex(node);
        if (!(used >> slot & 1)) {
            used |= uint32_t{1} << slot;
            slots[slot].node = nullptr;
        }
        return slots[slot];
    }

    // Running the node behind the repeat `node` has failed at `position`.
    void noteFailure(const unsigned char* node, const char* position) {
        RepeatRun* run = find(node, position);
        if (run && position + 1 == run->failedFrom) run->failedFrom = position;
    }

private:
    static constexpr uintptr_t slotCount = 31;
    static uintptr_t slotIndex(const unsigned char* node) {
        return reinterpret_cast<uintptr_t>(node) % slotCount;
    }

    // The slots set up so far: a match call that meets no repeat touches none of them.
    uint32_t used = 0;
    RepeatRun slots[slotCount];
};

} // namespace regexp
