// The main frame's command-state update (the document commands' states and the status panes), which the
// text panes run after they painted, moved, scrolled or selected. The frame lives above the view, so it
// registers its update here for its lifetime; with none registered the panes run nothing.
#pragma once

// Registers the update in place of the one before; none unregisters it.
void registerCommandStateUpdate(void (*update)());
void runCommandStateUpdate();
