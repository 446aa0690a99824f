/*
 * Converts whole strings between Windows-1252 and UTF-8, one character at a time through its
 * Unicode value. Going to UTF-8 cannot fail on any byte; coming back stops at the first bad
 * character and returns an error instead of the partial text.
 */
#include "platform/system/Cp1252.h"

#include <cstdio>

namespace plat::sys {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        // For example, 0xE9 gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 | 0x29).
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        // Windows-1252 needs nothing beyond the Basic Multilingual Plane.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one character at text[pos], advancing pos; empty for malformed UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is malformed; this check also keeps the loop below
    // inside the text.
    if (pos + length > text.size()) return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms: 0xC0 0x80 decodes to 0, which is below 0x80.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    pos += length;
    return c;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char byte : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(byte)));
    return out;
}

Result<std::string> Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The loop has no increment because DecodeUtf8 moves pos past each character it accepts.
    for (std::size_t pos = 0; pos < text.size();) {
        const std::optional<char32_t> c = DecodeUtf8(text, pos);
        if (!c) return Error{"malformed UTF-8"};
        const std::optional<unsigned char> byte = UnicodeToCp1252(*c);
        if (!byte) {
            // The longest name, U+10FFFF, takes nine bytes with its terminator.
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", unsigned(*c));
            return Error{std::string("the character ") + name + " is not in Windows-1252"};
        }
        out += char(*byte);
    }
    return out;
}

} // namespace plat::sys
