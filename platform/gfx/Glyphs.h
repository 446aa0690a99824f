// A font's rendered glyphs, one for each Windows-1252 byte: what a font file is rendered into and what a
// font draws from.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace plat::gfx {

struct Glyph {
    bool present = false;
    int left = 0; // from the pen position to the bitmap's first column
    int top = 0;  // from the baseline up to the bitmap's first row
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> bits; // width * height, 1 where the glyph is inked
};

using Glyphs = std::array<Glyph, 256>;

} // namespace plat::gfx
