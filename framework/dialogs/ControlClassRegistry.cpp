/*
 * Keeps two process-wide lists, one of window class records and one of control factories, each
 * made by the first registration that needs it. Registering a name adds an entry without looking
 * for an earlier one, and a lookup stops at the first match it meets. Both registration paths hand
 * releaseRegistries to Application through ensureList, and that function empties both lists.
 */
#include "framework/dialogs/ControlClassRegistry.h"

#include "framework/core/Application.h"
#include "framework/core/ObjectList.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"

namespace {

ObjectList* controlClasses = nullptr;
ObjectList* controlFactories = nullptr;

void releaseRegistries() {
    if (controlClasses) {
        ObjectList::Iterator it(*controlClasses);
        while (auto* record = static_cast<ControlClassRecord*>(it.next())) {
            // Only values above 32 are library handles to give back: a module of 0 means the
            // application's own instance, and 16-bit LoadLibrary reports its errors as small
            // numbers.
            if (record->module > 32) FreeLibrary(record->module);
            delete record;
        }
    }
    delete controlClasses;
    // With the pointer cleared, a later lookup finds nothing and a later registration starts a new
    // list.
    controlClasses = nullptr;
    if (controlFactories) {
        ObjectList::Iterator it(*controlFactories);
        while (auto* factory = static_cast<ControlFactory*>(it.next()))
            delete factory;
    }
    delete controlFactories;
    controlFactories = nullptr;
}

bool ensureList(ObjectList*& list) {
    if (!list) list = new ObjectList;
    Application::registerControlClassRelease(&releaseRegistries);
    return list != nullptr;
}

} // namespace

void registerControlClass(const char* className, WNDPROC procedure, int32_t extra, HINSTANCE module) {
    if (!ensureList(controlClasses)) return;
    auto* record = new ControlClassRecord;
    if (!record) return;
    record->className = className;
    record->procedure = procedure;
    record->procedureInstance = procedure;
    record->extra = extra;
    record->module = module;
    WNDCLASS info{};
    // A module of 0 is looked up under the application's instance; classProcedure stays null when
    // the system does not know the class.
    if (GetClassInfo(module ? module : Application::instanceHandle(), className, &info))
        record->classProcedure = info.lpfnWndProc;
    if (!controlClasses->append(record)) delete record;
}

// The record still belongs to the list, so the pointer is good only until releaseRegistries runs.
const ControlClassRecord* findControlClass(const char* className) {
    if (!controlClasses || !className) return nullptr;
    ObjectList::Iterator it(*controlClasses);
    while (auto* record = static_cast<ControlClassRecord*>(it.next()))
        if (lstrcmpi(record->className.text(), className) == 0) return record;
    return nullptr;
}

void registerControlFactory(const char* className, ControlCreator creator) {
    if (!ensureList(controlFactories)) return;
    auto* factory = new ControlFactory;
    if (!factory) return;
    factory->className = className;
    factory->creator = creator;
    if (!controlFactories->append(factory)) delete factory;
}

ControlCreator findControlFactory(const char* className) {
    if (!controlFactories || !className) return nullptr;
    ObjectList::Iterator it(*controlFactories);
    while (auto* factory = static_cast<ControlFactory*>(it.next()))
        if (lstrcmpi(factory->className.text(), className) == 0) return factory->creator;
    return nullptr;
}
