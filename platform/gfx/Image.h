// A 32-bit picture in memory: the screen's framebuffer, memory bitmaps and icons (0xAARRGGBB pixels;
// alpha 0 is a transparent pixel of an icon, everything the rasterizer draws is opaque).
#pragma once

#include "platform/api/Color.h"
#include "platform/api/Geometry.h"

#include <cstdint>
#include <vector>

namespace plat::gfx {

class Image {
public:
    Image() = default;
    Image(int width, int height, std::uint32_t fill = 0xFF000000u)
        : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    std::uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    std::uint32_t at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, std::uint32_t p) { row(y)[x] = p; }
    std::vector<std::uint32_t>& pixels() { return pixels_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace plat::gfx
