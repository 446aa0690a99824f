// Uses libpng's simplified interface, which reports errors through a message instead of longjmp, loaded
// at the first PNG read or written (PngLibrary.h).
#include "platform/gfx/Png.h"
#include "platform/gfx/PngLibrary.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace plat::gfx {
namespace {

// Frees libpng's reading state on every path out.
struct PngReader {
    const PngCalls& png;
    png_image image{};
    explicit PngReader(const PngCalls& calls) : png(calls) { image.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png.free(&image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
};

// Decoded straight into the image: BGRA bytes are, on a little-endian machine, the image's 0xAARRGGBB
// pixels, so no second copy of the picture is held while it is decoded.
std::optional<Image> finishRead(PngReader& reader, const std::string& source, std::string& error) {
    static_assert(std::endian::native == std::endian::little, "BGRA bytes are 0xAARRGGBB words");
    reader.image.format = PNG_FORMAT_BGRA;
    Image result(int(reader.image.width), int(reader.image.height));
    if (!reader.png.finishRead(&reader.image, nullptr, result.pixels().data(), 0, nullptr)) {
        error = "cannot read PNG " + source + ": " + reader.image.message;
        return std::nullopt;
    }
    return result;
}

} // namespace

bool writePng(const std::string& path, const Image& image, std::string& error) {
    const PngCalls* calls = LoadPng(error);
    if (!calls) return false;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.pixels().size() * 3);
    for (const std::uint32_t pixel : image.pixels()) {
        rgb.push_back(std::uint8_t(pixel >> 16));
        rgb.push_back(std::uint8_t(pixel >> 8));
        rgb.push_back(std::uint8_t(pixel));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width());
    png.height = png_uint_32(image.height());
    png.format = PNG_FORMAT_RGB;
    const bool written = calls->writeToFile(&png, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    if (!written) error = "cannot write PNG " + path + ": " + png.message;
    calls->free(&png);
    return written;
}

std::optional<Image> readPng(const std::string& path, std::string& error) {
    const PngCalls* calls = LoadPng(error);
    if (!calls) return std::nullopt;
    PngReader reader(*calls);
    if (!calls->beginReadFromFile(&reader.image, path.c_str())) {
        error = "cannot read PNG " + path + ": " + reader.image.message;
        return std::nullopt;
    }
    return finishRead(reader, path, error);
}

std::optional<Image> readPngFromMemory(const unsigned char* data, std::size_t size, std::string& error) {
    const PngCalls* calls = LoadPng(error);
    if (!calls) return std::nullopt;
    PngReader reader(*calls);
    if (!calls->beginReadFromMemory(&reader.image, data, size)) {
        error = std::string("cannot read PNG from memory: ") + reader.image.message;
        return std::nullopt;
    }
    return finishRead(reader, "from memory", error);
}

} // namespace plat::gfx
