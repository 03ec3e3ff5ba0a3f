// Icons the system shares: the system icons and the icons loaded from resources, which every window and
// window class that loads one holds under the same handle. The user's LoadIcon marks them; the GDI keeps
// them for the rest of the run. Layer-internal: nothing outside platform/ includes it.
#pragma once

#include "platform/api/types.h"

namespace platform::gdi {

// From now on DestroyIcon leaves the icon in place (and succeeds), as it does for every shared icon.
void shareIcon(HICON icon);

} // namespace platform::gdi
