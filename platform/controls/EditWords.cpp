#include "platform/controls/EditWords.h"

#include <algorithm>

namespace plat::controls {

namespace {

enum class CharKind {
    Blank,
    WordChar,
    Other
};

// Windows-1252: bytes 0xC0..0xFF are letters but for × and ÷; so are the few letters among 0x80..0x9F.
bool IsLetterOrDigit(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return true;
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
    switch (c) {
    case 0x83: // f with hook
    case 0x8A: // S with caron
    case 0x8C: // OE
    case 0x8E: // Z with caron
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F: // Y with diaeresis
    case 0xAA: // feminine ordinal
    case 0xB5: // micro
    case 0xBA: // masculine ordinal
        return true;
    }
    return false;
}

CharKind KindOf(char ch) {
    auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '\t' || c == 0xA0) return CharKind::Blank;
    return IsLetterOrDigit(c) ? CharKind::WordChar : CharKind::Other;
}

// The end of the run of one kind that starts at pos.
std::size_t RunEnd(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    CharKind kind = KindOf(text[pos]);
    while (pos < text.size() && KindOf(text[pos]) == kind)
        ++pos;
    return pos;
}

// The start of the run of one kind that ends at pos.
std::size_t RunStart(std::string_view text, std::size_t pos) {
    if (pos == 0) return 0;
    CharKind kind = KindOf(text[pos - 1]);
    while (pos > 0 && KindOf(text[pos - 1]) == kind)
        --pos;
    return pos;
}

} // namespace

TextRange RunAt(std::string_view text, std::size_t index) {
    if (text.empty()) return {};
    index = std::min(index, text.size() - 1);
    return {RunStart(text, index + 1), RunEnd(text, index)};
}

std::size_t NextWordStart(std::string_view text, std::size_t pos) {
    pos = std::min(pos, text.size());
    if (pos < text.size() && KindOf(text[pos]) != CharKind::Blank) pos = RunEnd(text, pos);
    if (pos < text.size() && KindOf(text[pos]) == CharKind::Blank) pos = RunEnd(text, pos);
    return pos;
}

std::size_t PreviousWordStart(std::string_view text, std::size_t pos) {
    pos = std::min(pos, text.size());
    if (pos > 0 && KindOf(text[pos - 1]) == CharKind::Blank) pos = RunStart(text, pos);
    return RunStart(text, pos);
}

} // namespace plat::controls
