// The messages through which SetScrollPos, SetScrollRange, GetScrollPos, GetScrollRange and
// EnableScrollBar reach a "scrollbar" control (SB_CTL), with the values later versions of the platform
// documented for them. Layer-internal: the scroll-bar calls of platform/user send them.
#pragma once

#include "platform/api/types.h"

namespace platform::controls {

constexpr UINT SBM_SETPOS = 0x00E0;   // wParam the position, lParam nonzero to redraw; the previous position
constexpr UINT SBM_GETPOS = 0x00E1;   // the position
constexpr UINT SBM_SETRANGE = 0x00E2; // lParam MAKELPARAM(minimum, maximum) as signed words, wParam redraw
constexpr UINT SBM_GETRANGE = 0x00E3; // MAKELPARAM(minimum, maximum)
constexpr UINT SBM_ENABLE_ARROWS = 0x00E4; // wParam an ESB_ value

} // namespace platform::controls
