// What a resource script describes, as the compiler holds it between parsing and encoding, and the
// compiled resources it hands to the table writer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rescomp {

// The classic resource type numbers.
enum ResourceType : uint16_t {
    ResourceBitmap = 2,
    ResourceIcon = 3,
    ResourceMenu = 4,
    ResourceDialog = 5,
    ResourceString = 6,
    ResourceAccelerator = 9,
    ResourceGroupIcon = 14,
};

// A resource's name or type: a number, or a name when name is not empty.
struct ResourceId {
    uint16_t number = 0;
    std::string name;

    bool operator==(const ResourceId&) const = default;
    std::string describe() const { return name.empty() ? std::to_string(number) : name; }
};

struct CompiledResource {
    ResourceId type;
    ResourceId name;
    std::vector<uint8_t> data;
};

// ---- Dialogs ----

// The class of a dialog item: one of the predefined class bytes (0x80 button ... 0x85 combo box), or the
// name of a registered class when classByte is 0.
struct ControlClass {
    uint8_t classByte = 0;
    std::string name;
};

struct DialogItem {
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    uint16_t id = 0;
    uint32_t style = 0;
    ControlClass controlClass;
    std::string text;
};

struct DialogFont {
    uint16_t pointSize = 0;
    std::string face;
};

struct Dialog {
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::optional<ResourceId> menu;
    std::string className;
    std::string caption;
    std::optional<DialogFont> font;
    std::vector<DialogItem> items;
};

// ---- Menus ----

struct MenuItem {
    uint16_t flags = 0; // MF_GRAYED and the other option bits; MF_POPUP and MF_END are the encoder's
    uint16_t id = 0;
    std::string text;
    bool popup = false;
    std::vector<MenuItem> items; // a popup's items
};

// ---- Accelerators ----

struct Accelerator {
    uint8_t flags = 0; // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT; the end mark is the encoder's
    uint16_t key = 0;
    uint16_t id = 0;
};

// ---- Pictures ----

// A picture read from an XPM file: a palette of colours and one palette index per pixel, top row first.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    std::vector<bool> transparent; // per palette entry ("None" in the XPM)
    std::vector<uint16_t> pixels;
};

} // namespace rescomp
