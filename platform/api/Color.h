// 24-bit colours and the framebuffer's 32-bit pixel form (0xAARRGGBB, alpha 255 for opaque).
#pragma once

#include <cstdint>

namespace plat {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr std::uint32_t pixel() const {
        // The alpha byte is fixed at 255: Navy (0, 0, 128) gives 0xFF000080.
        return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    }
    static constexpr Color fromPixel(std::uint32_t p) {
        // Each cast keeps the low 8 bits, which drops alpha: a transparent pixel and an opaque one
        // with equal channels give equal colours.
        return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(int r, int g, int b) {
    // Channels outside 0..255 wrap instead of being clamped: 256 becomes 0 and -1 becomes 255.
    return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
}

namespace colors {
constexpr Color Black = Rgb(0, 0, 0);
constexpr Color White = Rgb(255, 255, 255);
constexpr Color LightGray = Rgb(192, 192, 192);
constexpr Color DarkGray = Rgb(128, 128, 128);
constexpr Color Navy = Rgb(0, 0, 128);
} // namespace colors

} // namespace plat
