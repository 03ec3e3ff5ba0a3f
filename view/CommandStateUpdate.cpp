/*
 * Keeps one callback in a file-local pointer and calls it when asked.
 */
#include "view/CommandStateUpdate.h"

namespace {

void (*registeredUpdate)() = nullptr;

} // namespace

void registerCommandStateUpdate(void (*update)()) {
    registeredUpdate = update;
}

void runCommandStateUpdate() {
    if (registeredUpdate) registeredUpdate();
}
