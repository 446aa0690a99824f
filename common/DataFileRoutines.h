// What start-up and shutdown call to read and write the data file: they act on the program's data image
// and show the message of a failure in the error box (the store itself shows nothing).
#pragma once

namespace tjr {

// Fills the program's data image and date format in effect. Any failure shows its message and ends
// the program with exit code 0, so it returns only with valid data.
void LoadDataFile();

// Writes the program's data image. A failure shows its message; the previous file stays as it was.
void SaveDataFile();

} // namespace tjr
