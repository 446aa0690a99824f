// The file access the data file needs: read a whole file, and put a new file in place of an old one
// in one atomic step. Failures come back as the classic DOS error codes the messages are chosen by.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tjr {

// Error codes of the file routines; 0 is success.
namespace fileerror {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kReadFault = 105;  // opening for reading, reading or closing failed
inline constexpr int kWriteFault = 106; // opening for writing, writing, flushing, replacing or closing failed
inline constexpr int kDiskFull = 201;   // the write call ran out of room or wrote fewer bytes than asked
} // namespace fileerror

class DataFileIo {
public:
    virtual ~DataFileIo() = default;

    // Reads the file `name` into the start of `buffer`, at most buffer.size() bytes, and sets `length`
    // to the number read; a shorter file is not an error here. Returns 0 or an error code.
    virtual int ReadWholeFile(std::string_view name, std::span<std::byte> buffer, std::size_t& length) = 0;

    // Writes `data` to a new file in the folder of `name`, flushes it to the disk and then puts it in
    // place of `name` in one atomic step, keeping the previous file (when there was one) as
    // `backupName`. Returns 0 or an error code; on any error `name` is left as it was.
    virtual int ReplaceFile(std::string_view name, std::span<const std::byte> data,
                            std::string_view backupName) = 0;
};

// The file access of the files of the current folder. (The program's LoadDataFile and SaveDataFile
// keep one of their own for the run, whose backup is that of the run.)
DataFileIo& ProgramDataFileIo();

} // namespace tjr
