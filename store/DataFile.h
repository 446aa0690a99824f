// The data file KIDSDATA.TJR in the current folder: read once at start-up into the data image, checked
// field by field, and written back after each change the user confirms and at shutdown.
//
// ReadDataFile and WriteDataFile do the work without any window and report what went wrong; the
// routines of common/DataFileRoutines.h are what the program calls.
#pragma once

#include "store/DataFileIo.h"
#include "store/DataImage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tjr {

inline constexpr std::string_view kDataFileName = "KIDSDATA.TJR";
// The data file as it was before a save; PlatformDataFileIo keeps it once, at its first save.
inline constexpr std::string_view kBackupFileName = "KIDSDATA.BAK";

// The outcome of reading or writing the file: ok, or the code of the failure with the caption and
// text of its message.
struct DataFileOutcome {
    int fileError = 0; // a fileerror code
    int dataError = 0; // a dataerror code
    std::string caption;
    std::string text;

    bool ok() const { return fileError == 0 && dataError == 0; }
};

// The text of the data error message for `code`.
std::string DataErrorText(int code);

// Reads the file into `image` (zeroed first), takes the date format from it, checks it, resets the
// fields that are not kept and unscrambles the passwords. On failure `image` is not valid.
DataFileOutcome ReadDataFile(DataFileIo& io, DataImage& image, std::uint8_t& dateFormat);

// Writes the header, with `dateFormat` in it, and accounts 1..accountCount in place of the file, the
// passwords scrambled. `image` itself is left as it is: what runs after a save, whether it failed or
// not, sees the plain passwords.
DataFileOutcome WriteDataFile(DataFileIo& io, const DataImage& image, std::uint8_t dateFormat);

} // namespace tjr
