// The messages of the file routines, shown in the error box with the caption "Disk Error".
#pragma once

#include <string>
#include <string_view>

namespace tjr {

inline constexpr std::string_view kDiskErrorCaption = "Disk Error";

// The text for a file error code and the file name as the program passed it.
std::string FileErrorText(int code, std::string_view fileName);

} // namespace tjr
