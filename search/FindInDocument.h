// Finding a line in a text pane's document: from what the pane shows (a new search) or from the last hit
// (Find Next, Find Prev), forwards or backwards, plain text or a regular expression, tested on each line as
// the pane draws it. A hit is shown by the pane.
#pragma once

class TextPane;

// flags: the search flags (search/SearchFlags.h); continueFlag 0 starts a new search, any other value
// continues from the last hit. 1 when a line was found and shown, and also when the regular expression did
// not compile (its error box has been shown); 0 when no line was found: the read cursor is back where the
// search began.
int findInDocument(TextPane& pane, const char* pattern, int flags, int continueFlag);
