// The end of the clipboard's data with the host: what the program put on the clipboard is freed when the
// host stops, as the desktop's clipboard no longer reaches it.
#pragma once

namespace platform::user {

void releaseClipboard();

} // namespace platform::user
