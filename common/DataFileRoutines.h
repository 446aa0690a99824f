// What start-up and shutdown call to read and write the data file: they act on the data image and date
// format they are given (the program's own, which live in its state) and show the message of a failure
// in the error box (the store itself shows nothing).
#pragma once

#include "store/DataImage.h"

#include <cstdint>

namespace tjr {

// Fills the data image and the date format in effect. Any failure shows its message and ends the
// program with exit code 0, so it returns only with valid data.
void LoadDataFile(DataImage& image, std::uint8_t& dateFormat);

// Writes the data image with the date format in effect. A failure shows its message; the previous file
// stays as it was.
void SaveDataFile(const DataImage& image, std::uint8_t dateFormat);

} // namespace tjr
