// Runs a compiled program against one NUL-terminated text: a backtracking interpreter of the node program
// that tries the choices in pattern order and gives back one repetition at a time. The recursion of running
// the rest of the program from a choice, a repeat count or a group bound is kept on an explicit stack, and
// failures are memoised (as are the runs of one-character repeats), so that neither long texts nor hard
// patterns exhaust the thread's stack or hang: the work of a call is linear in the length of the text.
// One object per match call holds the state.
#pragma once

#include "search/Regexp.h"
#include "search/RegexpBacktrackStack.h"
#include "search/RegexpFailureMemo.h"
#include "search/RegexpRepeatRuns.h"

namespace regexp {

// Where a match call leaves the bounds of the match and of its groups.
struct MatchBounds {
    const char* (&start)[10];
    const char* (&end)[10];
};

class RegexpMatcher {
public:
    // quiet: for a worker thread, which may neither take memory from the framework heap nor show a box: a
    // call that would need either gives up instead, and undecided() says so.
    RegexpMatcher(const Regexp& regexp, const char* text, bool atLineStart, MatchBounds bounds,
                  bool quiet = false);
    RegexpMatcher(const RegexpMatcher&) = delete;
    RegexpMatcher& operator=(const RegexpMatcher&) = delete;

    // Returns true if the program matches somewhere in the text, leaving the bounds in the block.
    bool match();
    bool undecided() const { return gaveUp; }

private:
    // Runs the program for a match beginning at `start`, from `node` at `from` (the entry node at `start`, or
    // the node behind it when the start filter has matched the entry node).
    bool attempt(const char* start, const unsigned char* node, const char* from);
    bool lacksMustText() const;
    // After a failed attempt at `start` of a program that begins with a repeat: the last start of the
    // repeat's run when every start up to there must fail as well, else `start`.
    const char* behindFailedRun(const unsigned char* entry, const char* start);
    // Makes an attempt at each occurrence of `first` that noStartFrom lets through, running from `entry`.
    bool attemptAtEach(char first, const unsigned char* entry, const char* end);
    // Whether no match can begin at `start` or behind it, as no later place in the text holds the last
    // literal that every match contains. Worked out before the first attempt only for a program that
    // repeats a group, whose attempts may each cost a pass over the text; for others once one has failed.
    bool noStartFrom(const char* start, const char* end);
    // The last start from which a match can still hold that literal (the end when no literal is known), or
    // null when the text lacks it.
    const char* lastPossibleStart(const char* end) const;
    // Opens a frame on its first sub-run that has not already failed and moves `node` and `input` there;
    // false if there is none.
    bool enter(const BacktrackFrame& frame, const unsigned char*& node);
    // Goes on with the next sub-run of the innermost open frame after the current one failed; false when no
    // frame has any left (the attempt fails).
    bool backtrack(const unsigned char*& node);
    bool seekSubRun(BacktrackFrame& frame, const unsigned char*& node);
    // Moves the frame past its current sub-run; false if it had no further one.
    bool advance(BacktrackFrame& frame);
    const unsigned char* subRunNode(const BacktrackFrame& frame) const;
    const char* subRunPosition(const BacktrackFrame& frame) const;
    size_t countRepetitions(const unsigned char* repeat);
    void commitGroups();
    void abort();
    // Shows the error's box, or gives the call up when quiet.
    void report(const char* message);

    const Regexp& regexp;
    MatchBounds bounds;
    bool quiet;
    bool gaveUp = false;
    const char* text;
    const char* lineStart;
    const char* input = nullptr;
    bool aborted = false;
    bool attempted = false;
    bool lastStartKnown = false;
    const char* lastStart = nullptr;
    BacktrackStack stack;
    FailureMemo failures;
    RepeatRuns runs;
};

} // namespace regexp
