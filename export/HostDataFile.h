// A data file read from a path of the host's (the data file, its backup or a dated copy), through the
// same loader and checks as the program's start-up. Nothing is written, locked or created.
#pragma once

#include "store/DataImage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tjr::exporting {

struct LoadedDataFile {
    std::unique_ptr<DataImage> image; // set when the file loaded
    std::uint8_t dateFormat = 0;
    std::string error; // else why not: the system's reason, or the data file's own message text
};

LoadedDataFile LoadHostDataFile(const std::string& path);

} // namespace tjr::exporting
