// The installer's pure rules: what the user typed as the target directory, the paths built from it
// and the Program Manager commands that add the launcher.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tjr::install {

// The entry field's length.
inline constexpr std::size_t kTargetFieldLength = 30;
// The longest part between backslashes, the drive part included.
inline constexpr std::size_t kLongestPart = 8;

// The text typed, without leading and trailing spaces and with a..z upper-cased: what the checks read.
std::string TrimmedUpperCased(std::string_view typed);

// The text typed, without leading and trailing spaces, with a..z upper-cased and trailing backslashes
// removed ("C:\" becomes "C:", the root). Only a text that passes IsAcceptableTargetName is used.
std::string NormaliseTargetDir(std::string_view typed);

// True when the trimmed, upper-cased text names a directory the installer may use as it is written:
// at least 3 characters beginning with "C:\" to "F:\"; no part longer than 8 characters; no empty
// part between two backslashes, no "." or ".." part; only characters a DOS name holds, and none of
// ( ) , [ ] " that delimit a Program Manager command. Whether the directory exists is not asked here.
bool IsAcceptableTargetName(std::string_view trimmedUpper);

// `folder` + "\" + `name`, with one backslash whatever `folder` ends with ("C:" is the root of C).
std::string PathIn(std::string_view folder, std::string_view name);

// The commands that create the Main group, show it and add the Tallyjar launcher, in their order.
std::vector<std::string> ProgmanCommands(std::string_view targetDir);

} // namespace tjr::install
