// Account names are unique among the accounts without regard to the case of the letters a to z: every
// other byte, spaces included, must match exactly, and the whole names are compared.
#pragma once

#include "store/DataImage.h"

#include <string_view>

namespace tjr {

bool SameAccountName(std::string_view a, std::string_view b);

// The first account 1..accountCount other than `skipped` whose name is `name` in that sense; 0 when
// there is none.
int AccountNamed(const DataImage& image, std::string_view name, int skipped = 0);

} // namespace tjr
