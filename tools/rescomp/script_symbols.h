// The named constants a script may use in expressions: window, dialog and control styles and the virtual
// key codes, with the values platform/api gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rescomp {

std::optional<uint32_t> scriptConstant(std::string_view name);

} // namespace rescomp
