/*
 * Packs each accelerator into five bytes; only the last entry marks the table's end, so an empty
 * table yields no bytes.
 */
#include "tools/rescomp/byte_writer.h"
#include "tools/rescomp/encoders.h"

namespace rescomp {

std::vector<uint8_t> encodeAccelerators(const std::vector<Accelerator>& table) {
    ByteWriter out;
    for (size_t i = 0; i < table.size(); ++i) {
        out.u8(table[i].flags | (i + 1 == table.size() ? AccelEnd : 0));
        out.u16(table[i].key);
        out.u16(table[i].id);
    }
    return std::move(out.bytes);
}

} // namespace rescomp
