/*
 * Moves the data image between memory and the data file. Reading fills the caller's image, then
 * checks, resets and unscrambles it in place; writing prepares a separate copy. A failure comes
 * back as a file error or a data error, with its message ready to show.
 */
#include "store/DataFile.h"

#include "store/DataFileCheck.h"
#include "store/FileErrorText.h"
#include "store/PasswordScrambling.h"

#include <cstdio>
#include <memory>

namespace tjr {

namespace {

DataFileOutcome FileFailure(int code) {
    return {code, 0, std::string(kDiskErrorCaption), FileErrorText(code, kDataFileName)};
}

} // namespace

std::string DataErrorText(int code) {
    char digits[8];
    // Pads to two digits: code 5 ends the message with (E05), code 12 with (E12).
    std::snprintf(digits, sizeof digits, "%02d", code);
    return "Data error in file KIDSDATA.TJR.  Recover KIDSDATA.TJR from your backup copy.    (E" +
           std::string(digits) + ")";
}

DataFileOutcome ReadDataFile(DataFileIo& io, DataImage& image, std::uint8_t& dateFormat) {
    image = DataImage{};
    std::size_t length = 0;
    if (const int code = io.ReadWholeFile(kDataFileName, image.bytes(), length)) return FileFailure(code);
    // Taken before the check, so a data error still changes the caller's format, while a file
    // error leaves it alone.
    dateFormat = image.header.dateFormat;
    if (const int code = CheckDataImage(image, length)) return {0, code, "Error", DataErrorText(code)};
    ResetUnkeptFields(image);
    UnscramblePasswords(image);
    return {};
}

DataFileOutcome WriteDataFile(DataFileIo& io, const DataImage& image, std::uint8_t dateFormat) {
    const auto stored = std::make_unique<DataImage>(image);
    stored->header.dateFormat = dateFormat;
    ScramblePasswords(*stored);
    // Slots past accountCount are left out, so the file's length follows the number of accounts.
    const auto data = stored->bytes().first(DataFileSize(stored->header.accountCount));
    if (const int code = io.ReplaceFile(kDataFileName, data, kBackupFileName)) return FileFailure(code);
    return {};
}

} // namespace tjr
