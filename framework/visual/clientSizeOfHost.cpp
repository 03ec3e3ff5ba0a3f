/*
 * Reaches the window through the object's owner and measures it anew on each call; a root group
 * has no owner, so it gets (0, 0).
 */
#include "framework/visual/clientSizeOfHost.h"

#include "framework/core/Window.h"
#include "framework/visual/VisualGroup.h"
#include "platform/api/user.h"

SIZE clientSizeOfHost(const VisualObject& object) {
    RECT client{0, 0, 0, 0};
    const VisualGroup* group = object.owner;
    if (group && group->target && group->target->handle) GetClientRect(group->target->handle, &client);
    return SIZE{static_cast<int16_t>(client.right - client.left),
                static_cast<int16_t>(client.bottom - client.top)};
}
