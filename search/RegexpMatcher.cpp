#include "search/RegexpMatcher.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "search/RegexpProgram.h"
#include "search/RegexpStartFilter.h"
#include "search/RegexpTextScan.h"

namespace regexp {

namespace {

// Whether the text at `at` begins with `literal`, whose length it then gives. A NUL in the text differs from
// every character of the literal, so the text is never read past its end.
bool startsWithLiteral(const char* at, const char* literal, size_t& length) {
    size_t i = 0;
    while (literal[i] && at[i] == literal[i])
        ++i;
    if (literal[i] != '\0') return false;
    length = i;
    return true;
}

// The next position in [from, end) where `literal` may begin: where its first two characters stand, or its
// only one.
const char* findLiteralStart(const char* from, const char* end, const char* literal) {
    if (literal[0] == '\0' || literal[1] == '\0') return std::strchr(from, literal[0]);
    return findPair(from, end, literal[0], literal[1]);
}

// `c` is never the NUL, which ends the member list.
bool isMember(const char* members, char c) {
    return std::strchr(members, c) != nullptr;
}

// How running the node after a repeat at `position` begins, judged by the character it would consume first:
// -1 if it fails at once there (a literal's first character is the lookahead that spares the attempt), 1 if
// it is a one-character node that matches there, so that running goes on behind it, and 0 if only running
// it tells.
int lookaheadAt(const unsigned char* next, const char* position) {
    if (!next) return 0;
    bool matches;
    switch (next[0]) {
    case NodeLiteral: {
        const char* literal = operandText(next);
        if (literal[0] == '\0') return 0;
        if (*position != literal[0]) return -1;
        return literal[1] == '\0' ? 1 : 0;
    }
    case NodeAnyChar:
        matches = *position != '\0';
        break;
    case NodeInSet:
        matches = *position != '\0' && isMember(operandText(next), *position);
        break;
    case NodeNotInSet:
        matches = *position != '\0' && !isMember(operandText(next), *position);
        break;
    default:
        return 0;
    }
    return matches ? 1 : -1;
}

bool isRepeat(unsigned char code) {
    return code == NodeZeroOrMore || code == NodeOneOrMore;
}

} // namespace

RegexpMatcher::RegexpMatcher(const Regexp& regexp, const char* text, bool atLineStart, MatchBounds bounds,
                             bool quiet)
    : regexp(regexp), bounds(bounds), quiet(quiet), text(text), lineStart(atLineStart ? text : nullptr),
      stack(regexp.program, !quiet), failures(regexp.program, text, !quiet) {}

bool RegexpMatcher::match() {
    if (regexp.program[0] != programMagic) {
        report("corrupted program");
        return false;
    }
    if (regexp.mustText && lacksMustText()) return false;

    // Slots are written only when an attempt succeeds, so clearing them once before the first attempt leaves
    // them as clearing them before every attempt would.
    std::fill(std::begin(bounds.start), std::end(bounds.start), nullptr);
    std::fill(std::begin(bounds.end), std::end(bounds.end), nullptr);

    const unsigned char* entry = entryNode(regexp.program);
    if (regexp.anchored) return attempt(text, entry, text);
    const char* end = text + std::strlen(text);
    if (regexp.firstChar) {
        // The entry node is the literal that gives the hint; a start where it does not match is not tried.
        if (entry[0] != NodeLiteral) return attemptAtEach(regexp.firstChar, entry, end);
        const char* literal = operandText(entry);
        size_t length = std::strlen(literal);
        for (const char* start = findLiteralStart(text, end, literal); start && !noStartFrom(start, end);
             start = findLiteralStart(start + 1, end, literal)) {
            if (std::strncmp(start, literal, length) != 0) continue;
            if (attempt(start, nextNode(entry), start + length)) return true;
            if (aborted) return false;
        }
        return false;
    }
    StartFilter filter(regexp.program);
    for (const char* start = text;; ++start) {
        if (filter.active()) {
            start = filter.nextStart(start);
            if (*start == '\0') return false;
        }
        if (noStartFrom(start, end)) return false;
        bool matched = filter.decidesEntryNode() ? attempt(start, nextNode(entry), start + 1)
                                                 : attempt(start, entry, start);
        if (matched) return true;
        if (!filter.decidesEntryNode()) start = behindFailedRun(entry, start);
        if (aborted || *start == '\0') return false;
    }
}

const char* RegexpMatcher::behindFailedRun(const unsigned char* entry, const char* start) {
    if (!isRepeat(entry[0])) return start;
    const RepeatRun* run = runs.find(entry, start);
    // A later start in the run would try a part of the ends that have failed from this one.
    const char* lowest = start + (entry[0] == NodeOneOrMore ? 1 : 0);
    return run && run->failedFrom <= lowest ? run->end : start;
}

bool RegexpMatcher::noStartFrom(const char* start, const char* end) {
    if (!regexp.loops && !attempted) return false;
    if (!lastStartKnown) {
        lastStart = lastPossibleStart(end);
        lastStartKnown = true;
    }
    return !lastStart || start > lastStart;
}

const char* RegexpMatcher::lastPossibleStart(const char* end) const {
    const char* literal = regexp.lastText;
    if (!literal) return end;
    size_t length = std::strlen(literal);
    if (size_t(end - text) < length) return nullptr;
    for (const char* at = findLastByte(text, end - length + 1, literal[0]); at;
         at = findLastByte(text, at, literal[0]))
        if (std::memcmp(at, literal, length) == 0) return at;
    return nullptr;
}

bool RegexpMatcher::lacksMustText() const {
    const char* end = text + std::strlen(text);
    for (const char* at = findLiteralStart(text, end, regexp.mustText); at;
         at = findLiteralStart(at + 1, end, regexp.mustText))
        if (std::strncmp(at, regexp.mustText, size_t(regexp.mustLength)) == 0) return false;
    return true;
}

bool RegexpMatcher::attemptAtEach(char first, const unsigned char* entry, const char* end) {
    for (const char* start = std::strchr(text, first); start && !noStartFrom(start, end);
         start = std::strchr(start + 1, first)) {
        if (attempt(start, entry, start)) return true;
        if (aborted) return false;
    }
    return false;
}

bool RegexpMatcher::attempt(const char* start, const unsigned char* node, const char* from) {
    attempted = true;
    input = from;
    stack.clear();
    for (;;) {
        if (!node) {
            report("corrupted pointers");
            if (aborted || !backtrack(node)) return false;
            continue;
        }
        const unsigned char* next = nextNode(node);
        unsigned char code = node[0];
        bool matched = true;
        switch (code) {
        case NodeLineStart:
            matched = input == lineStart;
            break;
        case NodeLineEnd:
            matched = *input == '\0';
            break;
        case NodeAnyChar:
            matched = *input != '\0';
            input += matched;
            break;
        case NodeLiteral: {
            size_t length = 0;
            matched = startsWithLiteral(input, operandText(node), length);
            input += length;
            break;
        }
        case NodeInSet:
        case NodeNotInSet:
            matched = *input != '\0' && isMember(operandText(node), *input) == (code == NodeInSet);
            input += matched;
            break;
        case NodeEmpty:
        case NodeLoopBack:
            break;
        case NodeChoice:
            if (!next || next[0] != NodeChoice) {
                next = operandOf(node);
                break;
            }
            if (enter({node, input, 0}, node)) continue;
            matched = false;
            break;
        case NodeZeroOrMore:
        case NodeOneOrMore:
            if (enter({node, input, countRepetitions(node)}, node)) continue;
            matched = false;
            break;
        case NodeStop:
            commitGroups();
            bounds.start[0] = start;
            bounds.end[0] = input;
            return true;
        default:
            if (isGroupOpen(code) || isGroupClose(code)) {
                if (enter({node, input, 0}, node)) continue;
            } else {
                report("memory corruption");
            }
            matched = false;
            break;
        }
        if (matched) {
            node = next;
            continue;
        }
        if (aborted || !backtrack(node)) return false;
    }
}

bool RegexpMatcher::enter(const BacktrackFrame& frame, const unsigned char*& node) {
    BacktrackFrame open = frame;
    if (!seekSubRun(open, node)) return false;
    if (!stack.push(open)) {
        abort();
        return false;
    }
    return true;
}

bool RegexpMatcher::backtrack(const unsigned char*& node) {
    while (!stack.empty()) {
        BacktrackFrame& frame = stack.top();
        const char* failedAt = subRunPosition(frame);
        if (!failures.markFailed(subRunNode(frame), failedAt)) {
            abort();
            return false;
        }
        if (isRepeat(frame.node[0])) runs.noteFailure(frame.node, failedAt);
        if (advance(frame) && seekSubRun(frame, node)) return true;
        stack.pop();
    }
    return false;
}

bool RegexpMatcher::advance(BacktrackFrame& frame) {
    unsigned char code = frame.node[0];
    if (code == NodeChoice) {
        frame.node = nextNode(frame.node);
        return frame.node && frame.node[0] == NodeChoice;
    }
    if (isRepeat(code) && frame.count > 0) {
        --frame.count;
        return true;
    }
    return false;
}

bool RegexpMatcher::seekSubRun(BacktrackFrame& frame, const unsigned char*& node) {
    unsigned char code = frame.node[0];
    if (code == NodeChoice) {
        // The alternatives are the operands of this choice and of the choices linked behind it.
        for (; frame.node && frame.node[0] == NodeChoice; frame.node = nextNode(frame.node)) {
            if (failures.hasFailed(operandOf(frame.node), frame.position)) continue;
            node = operandOf(frame.node);
            input = frame.position;
            return true;
        }
        return false;
    }
    const unsigned char* next = nextNode(frame.node);
    if (isRepeat(code)) {
        const char* lowest = frame.position + (code == NodeOneOrMore ? 1 : 0);
        RepeatRun* run = runs.find(frame.node, frame.position);
        for (;;) {
            const char* position = frame.position + frame.count;
            if (run && position >= run->failedFrom) {
                // Every position from there to the run's end has failed already.
                if (run->failedFrom <= lowest) return false;
                position = run->failedFrom - 1;
                frame.count = size_t(position - frame.position);
            }
            if (position < lowest) return false;
            int consumed = lookaheadAt(next, position);
            if (consumed >= 0 && !failures.hasFailed(next, position)) {
                // The sub-run is still that of `next` at `position`, for the failure memo.
                node = consumed ? nextNode(next) : next;
                input = position + consumed;
                return true;
            }
            if (run) runs.noteFailure(frame.node, position);
            if (position == lowest) return false;
            --frame.count;
            if (consumed < 0 && next[0] == NodeLiteral) {
                // Only where the literal's first character stands can the run go on: pass over the rest.
                char first = operandText(next)[0];
                const char* below = position - 1;
                while (below > lowest && *below != first)
                    --below;
                if (run && run->failedFrom == position) run->failedFrom = below + 1;
                frame.count = size_t(below - frame.position);
            }
        }
    }
    if (failures.hasFailed(next, frame.position)) return false;
    node = next;
    input = frame.position;
    return true;
}

const unsigned char* RegexpMatcher::subRunNode(const BacktrackFrame& frame) const {
    return frame.node[0] == NodeChoice ? operandOf(frame.node) : nextNode(frame.node);
}

const char* RegexpMatcher::subRunPosition(const BacktrackFrame& frame) const {
    return isRepeat(frame.node[0]) ? frame.position + frame.count : frame.position;
}

size_t RegexpMatcher::countRepetitions(const unsigned char* repeat) {
    if (const RepeatRun* known = runs.find(repeat, input)) return size_t(known->end - input);
    RepeatRun& slot = runs.slotOf(repeat);
    // A run that reaches the start of the one the slot holds goes on to its end.
    const char* known = slot.node == repeat && slot.from > input ? slot.from : nullptr;
    const unsigned char* operand = operandOf(repeat);
    const char* end = input;
    switch (operand[0]) {
    case NodeAnyChar:
        if (!known) {
            end += std::strlen(end);
        } else {
            const void* nul = std::memchr(end, '\0', size_t(known - end));
            end = nul ? static_cast<const char*>(nul) : known;
        }
        break;
    case NodeLiteral: {
        char c = operandText(operand)[0];
        while (end != known && *end && *end == c)
            ++end;
        break;
    }
    case NodeInSet:
        while (end != known && *end && isMember(operandText(operand), *end))
            ++end;
        break;
    case NodeNotInSet:
        while (end != known && *end && !isMember(operandText(operand), *end))
            ++end;
        break;
    default:
        report("internal foulup");
        return 0;
    }
    if (end == known) {
        slot.from = input;
        return size_t(slot.end - input);
    }
    slot = {repeat, input, end, end + 1};
    return size_t(end - input);
}

void RegexpMatcher::commitGroups() {
    // The innermost frames belong to the last pass through a group, which sets its bounds first.
    stack.forEachFromTop([this](const BacktrackFrame& frame) {
        unsigned char code = frame.node[0];
        if (isGroupOpen(code) && !bounds.start[code - NodeGroupOpen])
            bounds.start[code - NodeGroupOpen] = frame.position;
        else if (isGroupClose(code) && !bounds.end[code - NodeGroupClose])
            bounds.end[code - NodeGroupClose] = frame.position;
    });
}

void RegexpMatcher::abort() {
    if (!aborted) report("out of space");
    aborted = true;
}

void RegexpMatcher::report(const char* message) {
    if (!quiet) {
        reportRegexpError(message);
        return;
    }
    gaveUp = true;
    aborted = true;
}

} // namespace regexp
