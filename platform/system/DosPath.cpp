/*
 * Splits DOS path text into a drive letter, a rooted flag and name parts, and joins parts back
 * into text. Parsing strips the drive, then one leading backslash, and passes each remaining part
 * to IsDosNamePart, so a single bad part refuses the whole path.
 */
#include "platform/system/DosPath.h"

namespace plat::sys {

namespace {

constexpr std::string_view kForbidden = " \"*+,/:;<=>?[\\]|";

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

} // namespace

bool IsDosNamePart(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
        const auto byte = static_cast<unsigned char>(c);
        // Controls are 0x00-0x1F and DEL; 0x80-0x9F are letters in both code pages and stay allowed.
        if (byte < 0x20 || byte == 0x7F || kForbidden.find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::optional<DosPath> ParseDosPath(std::string_view text) {
    DosPath path;
    if (text.size() >= 2 && text[1] == ':' && IsLetter(text[0])) {
        path.drive = Upper(text[0]);
        text.remove_prefix(2);
    }
    // The drive is already gone here, so "X:" leaves nothing and counts as the root, while "X:A"
    // leaves "A" and is not rooted.
    path.rooted = text.empty() || text.front() == '\\';
    if (path.rooted && path.drive == 0 && text.empty()) return std::nullopt; // an empty name
    if (!text.empty() && text.front() == '\\') text.remove_prefix(1);
    if (text.empty()) {
        if (!path.rooted) return std::nullopt;
        return path; // the root: "X:\", "X:" or "\"
    }
    while (true) {
        const auto slash = text.find('\\');
        const std::string_view part = text.substr(0, slash);
        // Empty parts fail this test, so a doubled or trailing backslash refuses the path: "A\"
        // yields "A" and then "".
        if (!IsDosNamePart(part)) return std::nullopt;
        path.parts.emplace_back(part);
        if (slash == std::string_view::npos) return path;
        text.remove_prefix(slash + 1);
    }
}

std::string FormatDosPath(char drive, const std::vector<std::string>& parts) {
    std::string text{drive, ':', '\\'};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += '\\';
        text += parts[i];
    }
    return text;
}

} // namespace plat::sys
