/*
 * Turns the typed target directory into upper-cased forms, judges its name and builds paths and
 * Program Manager commands from it, all from the text alone without touching the disk. The check
 * needs the trimmed text, not the normalised one: for a drive root normalising leaves only "C:",
 * which the check refuses as too short.
 */
#include "install/InstallTarget.h"

#include "values/TrimSpaces.h"

namespace tjr::install {

namespace {

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

std::string UpperCased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Upper(c);
    return out;
}

std::string_view WithoutTrailingBackslashes(std::string_view text) {
    while (!text.empty() && text.back() == '\\')
        text.remove_suffix(1);
    return text;
}

// A character a DOS name holds and a Program Manager command cannot mistake for its own punctuation.
bool AllowedInPart(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
    // Bytes from 0x80 up pass; without the unsigned cast they would be negative where char is
    // signed and fall below 0x20.
    if (byte >= 0x80) return true;
    static constexpr std::string_view kRefused = " \"*+,/:;<=>?[]|()\\";
    return kRefused.find(c) == std::string_view::npos;
}

} // namespace

std::string TrimmedUpperCased(std::string_view typed) {
    return UpperCased(TrimSpaces(typed));
}

std::string NormaliseTargetDir(std::string_view typed) {
    return std::string(WithoutTrailingBackslashes(TrimmedUpperCased(typed)));
}

bool IsAcceptableTargetName(std::string_view name) {
    if (name.size() < 3 || name.size() > kTargetFieldLength) return false;
    if (name[0] < 'C' || name[0] > 'F' || name[1] != ':' || name[2] != '\\') return false;
    std::string_view rest = WithoutTrailingBackslashes(name.substr(3));
    if (rest.empty()) return true; // the root
    while (true) {
        const std::size_t end = rest.find('\\');
        const std::string_view part = rest.substr(0, end);
        // The limit counts a dot and extension too: TJR.1234 passes with 8 characters, TALLYJAR.X
        // fails with 10. In C:\A\\B the middle part is empty.
        if (part.empty() || part.size() > kLongestPart || part == "." || part == "..") return false;
        for (char c : part)
            if (!AllowedInPart(c)) return false;
        if (end == std::string_view::npos) return true;
        rest.remove_prefix(end + 1);
    }
}

std::string PathIn(std::string_view folder, std::string_view name) {
    std::string path(WithoutTrailingBackslashes(folder));
    path += '\\';
    path += name;
    return path;
}

std::vector<std::string> ProgmanCommands(std::string_view targetDir) {
    return {"[CreateGroup(main)]", "[ShowGroup(1)]",
            "[AddItem(" + PathIn(targetDir, "tjr.exe") + ",Tallyjar)]"};
}

} // namespace tjr::install
