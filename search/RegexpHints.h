// The hints of a compiled program that let the matcher reject texts and start positions without running it.
#pragma once

#include "search/Regexp.h"

namespace regexp {

// Sets `firstChar`, `anchored`, `mustText` and `mustLength` from the finished program. `leadingClosure`
// says whether the whole pattern begins with a `*` or `?` closure, the case in which a required literal is
// worth looking for.
void computeHints(Regexp& regexp, bool leadingClosure);

} // namespace regexp
