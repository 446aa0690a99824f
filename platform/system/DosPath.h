// DOS path text: reading it into a drive and name parts, refusing what DOS names cannot be.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::sys {

struct DosPath {
    char drive = 0;     // 'A'..'Z', or 0 for the current drive
    bool rooted = true; // false: the parts follow the current folder
    std::vector<std::string> parts;
    friend bool operator==(const DosPath&, const DosPath&) = default;
};

// True for a name part DOS can hold: not empty, not "." or "..", and none of the characters below
// 0x20, DEL (0x7F), space, " * + , / : ; < = > ? [ \ ] |.
bool IsDosNamePart(std::string_view part);

// Reads "X:\A\B", "X:", "X:A", "\A\B" or "A\B"; empty when the path is refused.
std::optional<DosPath> ParseDosPath(std::string_view text);

// Formats a drive and parts as "X:\A\B" ("X:\" for the root).
std::string FormatDosPath(char drive, const std::vector<std::string>& parts);

} // namespace plat::sys
