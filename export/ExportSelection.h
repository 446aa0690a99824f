// What an export covers: the family's data as the data file held it, and the accounts asked for (all,
// or the one named with --account).
#pragma once

#include "store/DataImage.h"

#include <cstdint>
#include <vector>

namespace tjr::exporting {

struct ExportSelection {
    const DataImage& image;
    std::uint8_t dateFormat = 0;
    std::vector<int> accounts; // slot numbers 1..accountCount, in slot order
};

} // namespace tjr::exporting
