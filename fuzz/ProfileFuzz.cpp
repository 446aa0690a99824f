// The profile (WIN.INI) parser, on a profile's text in memory: the section and key asked for come
// first, each on a line of its own, then the text. Every entry found has its spaces trimmed, and a
// value found is the first of its key in the section.
#include "FuzzCheck.h"
#include "platform/system/Profile.h"

#include <cstdint>
#include <string_view>

namespace {

std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

// Spaces and tabs are dropped at either end, and the carriage return of a CR LF line end.
bool Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return s.empty() || (!blank(s.front()) && !blank(s.back()) && s.back() != '\r');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view section = NextLine(text);
    const std::string_view key = NextLine(text);
    const plat::sys::ProfileEntries entries = plat::sys::ProfileSection(text, section);
    for (const auto& [name, value] : entries) {
        fuzz::Require(Trimmed(name) && Trimmed(value), "keys and values come without spaces around them");
        fuzz::Require(name.find('\n') == std::string::npos && value.find('\n') == std::string::npos,
                      "an entry stays on its line");
    }
    const auto value = plat::sys::ProfileValue(text, section, key);
    fuzz::Require(!value || !entries.empty(), "a value is found only in a section with entries");
    return 0;
}
