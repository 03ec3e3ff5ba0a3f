// Every header that the files of the window manager share, each holding one area: the window records and
// their table, the tree, position and show state, the non-client layout, menus, the queue, input, focus,
// timers, painting, device contexts and surfaces. A file includes the ones it needs; this header gathers
// them for code written before they were split, and nothing in the tree includes it. Nothing outside
// platform/user includes it.
#pragma once

#include "platform/user/device_contexts.h"
#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/menu_bar.h"
#include "platform/user/menu_layout.h"
#include "platform/user/menu_loop.h"
#include "platform/user/menu_objects.h"
#include "platform/user/menu_popup_window.h"
#include "platform/user/message_queue.h"
#include "platform/user/non_client_layout.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/surfaces.h"
#include "platform/user/timers.h"
#include "platform/user/window_position.h"
#include "platform/user/window_table.h"
#include "platform/user/window_tree.h"
