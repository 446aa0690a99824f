// The data file's loader and its checks, on a file's bytes in memory. A file that loads must save to
// bytes that load again to the same image: the header and every used account, byte for byte.
#include "FuzzCheck.h"
#include "store/DataFile.h"
#include "store/DataFileCheck.h"
#include "store/MemoryDataFileIo.h"

#include <algorithm>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tjr::MemoryDataFileIo io(std::as_bytes(std::span(data, size)));
    const auto loaded = std::make_unique<tjr::DataImage>();
    std::uint8_t dateFormat = 0;
    const tjr::DataFileOutcome outcome = tjr::ReadDataFile(io, *loaded, dateFormat);
    if (!outcome.ok()) {
        fuzz::Require(!outcome.caption.empty() && !outcome.text.empty(), "a refused file has its message");
        return 0;
    }
    fuzz::Require(tjr::CheckDataImage(*loaded, std::min(size, sizeof(tjr::DataImage))) == 0,
                  "a loaded image passes the checks");

    fuzz::Require(tjr::WriteDataFile(io, *loaded, dateFormat).ok(), "a loaded image saves");
    fuzz::Require(io.file().size() == tjr::DataFileSize(loaded->header.accountCount),
                  "the saved file holds the header and the used accounts");
    const auto reloaded = std::make_unique<tjr::DataImage>();
    std::uint8_t reloadedFormat = 0;
    fuzz::Require(tjr::ReadDataFile(io, *reloaded, reloadedFormat).ok(), "the saved file loads again");
    fuzz::Require(reloadedFormat == dateFormat, "the date format comes back");
    const std::size_t used = tjr::DataFileSize(loaded->header.accountCount);
    fuzz::Require(std::memcmp(loaded.get(), reloaded.get(), used) == 0,
                  "the saved file loads to the same image");
    return 0;
}
