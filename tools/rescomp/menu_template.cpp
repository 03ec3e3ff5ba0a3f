/*
 * Turns a menu tree into template bytes: encodeMenu writes a header of two zero words, then
 * writeItems walks the items depth first.
 */
#include "tools/rescomp/byte_writer.h"
#include "tools/rescomp/encoders.h"

namespace rescomp {
namespace {

void writeItems(ByteWriter& out, const std::vector<MenuItem>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        uint16_t flags = item.flags;
        if (item.popup) flags |= MenuPopup;
        if (i + 1 == items.size()) flags |= MenuEnd;
        out.u16(flags);
        // A popup has no id; its items follow its text, ended by their own MenuEnd.
        if (!item.popup) out.u16(item.id);
        out.text(item.text);
        if (item.popup) writeItems(out, item.items);
    }
}

} // namespace

std::vector<uint8_t> encodeMenu(const std::vector<MenuItem>& items) {
    ByteWriter out;
    out.u16(0); // version
    out.u16(0); // offset of the items after the header
    writeItems(out, items);
    return std::move(out.bytes);
}

} // namespace rescomp
