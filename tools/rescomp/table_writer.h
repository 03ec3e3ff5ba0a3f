// Writes compiled resources as the C++ source of the program's resource table (the types of
// platform/kernel/resource_table.h), which the program links in.
#pragma once

#include <string>
#include <vector>

#include "tools/rescomp/resources.h"

namespace rescomp {

std::string writeResourceTable(const std::vector<CompiledResource>& resources, const std::string& scriptName);

} // namespace rescomp
