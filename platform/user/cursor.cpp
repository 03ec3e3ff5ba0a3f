// The mouse cursor: the system cursors that LoadCursor gives, SetCursor and ShowCursor through the host,
// and the cursor's position as the mouse last reported it.
#include <iterator>

#include "platform/user/input.h"
#include "platform/user/message_queue.h"

namespace platform::user {

namespace {

// A system cursor's handle is its IDC_ number.
constexpr struct {
    WORD id;
    host::CursorShape shape;
} kSystemCursors[] = {
    {32512, host::CursorShape::Arrow},    {32513, host::CursorShape::IBeam},
    {32514, host::CursorShape::Wait},     {32515, host::CursorShape::Cross},
    {32516, host::CursorShape::UpArrow},  {32640, host::CursorShape::SizeAll},
    {32641, host::CursorShape::Arrow},    {32642, host::CursorShape::SizeNWSE},
    {32643, host::CursorShape::SizeNESW}, {32644, host::CursorShape::SizeWE},
    {32645, host::CursorShape::SizeNS},
};

struct CursorState {
    HCURSOR current = 32512;
    POINT position{0, 0};
};

CursorState& state() {
    static CursorState instance;
    return instance;
}

const host::CursorShape* shapeOf(HCURSOR cursor) {
    for (const auto& c : kSystemCursors)
        if (c.id == cursor) return &c.shape;
    return nullptr;
}

} // namespace

POINT cursorPosition() {
    return state().position;
}

void setCursorPosition(POINT screenPoint) {
    state().position = screenPoint;
}

} // namespace platform::user

using namespace platform::user;

HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
    // The program's resources hold no cursors: only the system's exist.
    if (!IS_INTRESOURCE(name)) return 0;
    auto id = static_cast<HCURSOR>(reinterpret_cast<uintptr_t>(name));
    return shapeOf(id) ? id : 0;
}

BOOL DestroyCursor(HCURSOR) {
    // System cursors are shared and never destroyed.
    return FALSE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    CursorState& s = state();
    HCURSOR previous = s.current;
    const platform::host::CursorShape* shape = shapeOf(cursor);
    if (!shape) return previous;
    s.current = cursor;
    if (cursor != previous && hostDriver()) hostDriver()->setCursor(*shape);
    return previous;
}

void GetCursorPos(LPPOINT point) {
    if (point) *point = state().position;
}
