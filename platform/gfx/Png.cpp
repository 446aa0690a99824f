// Uses libpng's simplified interface, which reports errors through a message instead of longjmp.
#include "platform/gfx/Png.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace plat::gfx {
namespace {

// Frees libpng's reading state on every path out.
struct PngReader {
    png_image image{};
    // libpng's simplified calls check the version and expect the other fields zeroed, so both must
    // be done before a read begins.
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&image); }
    // A copy would share libpng's state and free it a second time.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
};

// Expects a reader whose begin call has succeeded, since the width and height come from there.
std::optional<Image> finishRead(PngReader& reader, const std::string& source, std::string& error) {
    // Has to be set before the size is computed, which depends on it: a 3 x 2 picture takes 3 * 2
    // * 4 = 24 bytes.
    reader.image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(reader.image));
    if (!png_image_finish_read(&reader.image, nullptr, bytes.data(), 0, nullptr)) {
        error = "cannot read PNG " + source + ": " + reader.image.message;
        return std::nullopt;
    }
    Image result(int(reader.image.width), int(reader.image.height));
    const std::uint8_t* in = bytes.data();
    // Reorders the bytes R, G, B, A into one 0xAARRGGBB value: 10 20 30 FF (hex) becomes
    // 0xFF102030. The zero row stride above means rows without padding, so one running pointer
    // covers them.
    for (std::uint32_t& pixel : result.pixels()) {
        pixel =
            (std::uint32_t(in[3]) << 24) | (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
        in += 4;
    }
    return result;
}

} // namespace

bool writePng(const std::string& path, const Image& image, std::string& error) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.pixels().size() * 3);
    for (const std::uint32_t pixel : image.pixels()) {
        // The casts keep the low 8 bits, so 0xFF102030 yields 10, 20, 30 and the alpha is lost.
        rgb.push_back(std::uint8_t(pixel >> 16));
        rgb.push_back(std::uint8_t(pixel >> 8));
        rgb.push_back(std::uint8_t(pixel));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width());
    png.height = png_uint_32(image.height());
    png.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    if (!written) error = "cannot write PNG " + path + ": " + png.message;
    png_image_free(&png);
    return written;
}

std::optional<Image> readPng(const std::string& path, std::string& error) {
    PngReader reader;
    if (!png_image_begin_read_from_file(&reader.image, path.c_str())) {
        error = "cannot read PNG " + path + ": " + reader.image.message;
        return std::nullopt;
    }
    return finishRead(reader, path, error);
}

std::optional<Image> readPngFromMemory(const unsigned char* data, std::size_t size, std::string& error) {
    PngReader reader;
    if (!png_image_begin_read_from_memory(&reader.image, data, size)) {
        error = std::string("cannot read PNG from memory: ") + reader.image.message;
        return std::nullopt;
    }
    // The source text completes the shared message, so it reads the same as the one above.
    return finishRead(reader, "from memory", error);
}

} // namespace plat::gfx
