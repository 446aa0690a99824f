// The stock fonts' glyphs, rendered from their font files when the program is built (bake/BakeStockFonts.cpp
// writes the source that defines these) in the form of Font::baked().
#pragma once

#include <cstdint>
#include <span>

namespace plat::gfx {

std::span<const std::uint8_t> BakedSystemFont();
std::span<const std::uint8_t> BakedFixedFont();

} // namespace plat::gfx
