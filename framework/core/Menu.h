// A system menu (a window's menu bar, a menu resource or a new pop-up) and the bindings that serve its
// owner's commands and menu selections before the owner's own handlers see them.
#pragma once

#include <cstdint>

#include "framework/core/HandlerSet.h"
#include "platform/api/user.h"

class ResourceName;
class Window;

class Menu : public HandlerSet {
public:
    // A new empty pop-up menu without owner.
    Menu();
    // The menu resource, without owner (a pop-up to insert into another menu).
    explicit Menu(const ResourceName& name);
    // The menu resource as the owner's menu bar.
    Menu(const ResourceName& name, Window* owner);
    // Takes the menu off a live owner whose menu bar it still is, then destroys it.
    ~Menu() override;

    void appendItem(uint16_t itemId, const char* text, UINT itemFlags);
    void insertItem(uint16_t itemId, uint16_t position, const char* text, UINT itemFlags);
    // The pop-up stays owned by the caller.
    void insertPopup(uint16_t position, const char* text, const Menu& popup);
    void deleteItem(uint16_t itemId);
    void grayItem(uint16_t itemId, int grayed);
    // 0 when the item does not exist, else 1.
    int checkItem(uint16_t itemId, int marked);
    void redraw();

    template <typename Object, typename Target>
    void bindCommand(Object* target, int16_t (Target::*handler)(const Event&), uint16_t commandId) {
        bindCommandRange(target, handler, commandId, commandId);
    }
    template <typename Object, typename Target>
    void bindCommandRange(Object* target, int16_t (Target::*handler)(const Event&), uint16_t first,
                          uint16_t last) {
        addBinding(new CommandBinding(first, last, Handler(target, handler)), owner);
    }
    template <typename Object, typename Target>
    void bindMenuSelect(Object* target, int16_t (Target::*handler)(const Event&)) {
        addBinding(new MessageBinding(WM_MENUSELECT, 0, Handler(target, handler)), owner);
    }
    void unbindMenuSelect();

    Window* owner = nullptr;
    HMENU handle = 0;

private:
    static HMENU load(const ResourceName& name);
};
