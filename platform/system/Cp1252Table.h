// Windows-1252 bytes to Unicode characters and back, one character at a time. Header-only because
// platform_gfx, which does not link platform_system, looks its glyphs up through the same table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace plat::sys {

// The characters of bytes 0x80-0x9F; every other byte is the Latin-1 character of the same value. The
// five bytes 1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same
// value, so every byte has a character and back.
inline constexpr std::array<char32_t, 32> kCp1252HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t Cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kCp1252HighControls[byte - 0x80] : char32_t(byte);
}

// Empty for a character Windows-1252 does not have.
constexpr std::optional<unsigned char> UnicodeToCp1252(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (std::size_t i = 0; i < kCp1252HighControls.size(); ++i) {
        if (kCp1252HighControls[i] == character) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace plat::sys
