/*
 * Writes a Dialog in one pass, header first and controls after, without padding; variable-length
 * texts mean that a reader has to walk the fields in order.
 */
#include "tools/rescomp/byte_writer.h"
#include "tools/rescomp/encoders.h"

namespace rescomp {

std::vector<uint8_t> encodeDialog(const Dialog& dialog) {
    ByteWriter out;
    out.u32(dialog.style);
    // Only the low byte is kept; parseControl stops at 255 controls.
    out.u8(dialog.items.size());
    out.u16(dialog.x);
    out.u16(dialog.y);
    out.u16(dialog.cx);
    out.u16(dialog.cy);
    if (!dialog.menu) {
        out.u8(0);
    } else if (dialog.menu->name.empty()) {
        // 0xFF announces a menu number; the other branches write 0 for no menu or the name itself.
        out.u8(0xFF);
        out.u16(dialog.menu->number);
    } else {
        out.text(dialog.menu->name);
    }
    out.text(dialog.className);
    out.text(dialog.caption);
    if (dialog.style & DialogSetFont) {
        // Relies on parseDialog never leaving the flag set without a font.
        out.u16(dialog.font->pointSize);
        out.text(dialog.font->face);
    }
    for (const DialogItem& item : dialog.items) {
        out.u16(item.x);
        out.u16(item.y);
        out.u16(item.cx);
        out.u16(item.cy);
        out.u16(item.id);
        out.u32(item.style);
        if (item.controlClass.classByte)
            out.u8(item.controlClass.classByte);
        else
            out.text(item.controlClass.name);
        out.text(item.text);
        out.u8(0);
    }
    return std::move(out.bytes);
}

} // namespace rescomp
