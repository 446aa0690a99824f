// Where an export may be written: never over the family's own files. A file that is, by identity
// (after links are followed), the data file read, the KIDSDATA.TJR or KIDSDATA.BAK beside it, or any
// file in the backups folder beside it, is refused.
#pragma once

#include <optional>
#include <string>

namespace tjr::exporting {

// Empty when `output` may be written; else why not.
std::optional<std::string> RefusalOfOutput(const std::string& output, const std::string& dataFile);

} // namespace tjr::exporting
