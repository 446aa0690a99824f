// What the program calls to read and write the data file: they act on the data image and date format
// they are given (the program's own, which live in its state) and show the message of a failure in the
// error box (the store itself shows nothing).
//
// The file is saved after each change the user confirms and once more at the end of the run; the
// backup, KIDSDATA.BAK, is the file as it was when the run started, made by the run's first save.
#pragma once

#include "store/DataImage.h"

#include <cstdint>

namespace tjr {

// Fills the data image and the date format in effect. Any failure shows its message and ends the
// program with exit code 0, so it returns only with valid data.
void LoadDataFile(DataImage& image, std::uint8_t& dateFormat);

// The end of the run's save of the data image with the date format in effect. A failure always shows
// its message: it is the family's last warning. The previous file stays as it was.
void SaveDataFile(const DataImage& image, std::uint8_t dateFormat);

// Saves `image`, what the data file must hold after a change the user confirmed, with the date format
// in effect. A failure shows its message once: until a save succeeds again the later changes' saves
// are tried without a box. Nothing is saved before the data file has been loaded.
void SaveChangedDataFile(const DataImage& image, std::uint8_t dateFormat);

// Forgets the run's saves, as before the data file is loaded.
void ResetDataFileRoutines();

} // namespace tjr
