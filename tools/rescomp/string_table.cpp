/*
 * Packs sixteen strings in order, each a length byte then its characters; an empty string still
 * takes one byte.
 */
#include "tools/rescomp/byte_writer.h"
#include "tools/rescomp/encoders.h"

namespace rescomp {

std::vector<uint8_t> encodeStringBlock(const std::array<std::string, 16>& strings) {
    ByteWriter out;
    for (const std::string& s : strings) {
        out.u8(s.size());
        out.bytes.insert(out.bytes.end(), s.begin(), s.end());
    }
    return std::move(out.bytes);
}

} // namespace rescomp
