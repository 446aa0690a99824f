// Small images written as text for pixel-exact checks: '.' is the background, '#' the drawing colour,
// and any other colour shows as '?'.
#pragma once

#include "platform/gfx/Image.h"

#include <cstdint>
#include <string>

namespace plat::gfx::testing {

constexpr std::uint32_t Paper = 0xFFFFFFFFu;
constexpr std::uint32_t Ink = 0xFF000000u;

inline std::string picture(const Image& image, std::uint32_t ink = Ink, std::uint32_t paper = Paper) {
    std::string text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t p = image.at(x, y);
            text += p == ink ? '#' : p == paper ? '.' : '?';
        }
        text += '\n';
    }
    return text;
}

inline int countPixels(const Image& image, std::uint32_t pixel) {
    int count = 0;
    for (const std::uint32_t p : image.pixels())
        count += p == pixel ? 1 : 0;
    return count;
}

} // namespace plat::gfx::testing
