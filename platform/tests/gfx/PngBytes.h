// Pictures registered from PNG bytes made in the test, as the generated picture table registers them.
#pragma once

#include "platform/api/Resources.h"
#include "platform/gfx/Image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <list>
#include <vector>

namespace plat::gfx::testing {

// PNG bytes of an image with its alpha.
inline std::vector<unsigned char> encodePng(const Image& image) {
    std::vector<unsigned char> rgba;
    for (const std::uint32_t p : image.pixels()) {
        rgba.insert(rgba.end(), {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                 static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 24)});
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width());
    png.height = png_uint_32(image.height());
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr));
    std::vector<unsigned char> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr));
    png_image_free(&png);
    return bytes;
}

// Registers the image under the name; the bytes stay alive for the whole test program.
inline void registerPicture(const char* name, const Image& image) {
    static std::list<std::vector<unsigned char>> kept;
    const std::vector<unsigned char>& bytes = kept.emplace_back(encodePng(image));
    RegisterPicture(name, bytes.data(), bytes.size());
}

// A 32 x 32 icon: a square of the colour in its top-left quarter, the rest transparent.
inline Image quarterIcon(std::uint32_t colour) {
    Image image(IconSize, IconSize, 0x00000000u);
    for (int y = 0; y < IconSize / 2; ++y)
        for (int x = 0; x < IconSize / 2; ++x)
            image.set(x, y, colour);
    return image;
}

} // namespace plat::gfx::testing
