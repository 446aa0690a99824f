/*
 * Turns an image into a compact byte form and back. Encoding first collects the picture's distinct
 * colours, then writes a header, the colour table and runs that refer to the table by index.
 * Decoding walks the runs twice: once to prove that they fit the stated size, and again to fill
 * the pixels. Both directions share the limits and the little-endian byte order set by the small
 * helpers.
 */
#include "platform/gfx/RunLengthPicture.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace plat::gfx {
namespace {

constexpr char Tag[4] = {'T', 'J', 'R', 'P'};
constexpr std::size_t HeaderSize = sizeof Tag + 3 * 2;
constexpr std::size_t MaxColours = 256;
// A run's length is stored less one in a single byte, so 256 is the longest that fits, as 255.
constexpr std::size_t MaxRun = 256;

void PutWord(std::vector<std::uint8_t>& out, unsigned word) {
    out.push_back(std::uint8_t(word));
    out.push_back(std::uint8_t(word >> 8));
}

void PutColour(std::vector<std::uint8_t>& out, std::uint32_t colour) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(std::uint8_t(colour >> shift));
}

unsigned Word(const unsigned char* at) {
    return unsigned(at[0]) | unsigned(at[1]) << 8;
}

// Each byte is widened before its shift, because a top byte of 0x80 or more shifted by 24 would
// not fit a signed int.
std::uint32_t Colour(const unsigned char* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

// The picture's colours in the order they first appear; nothing past MaxColours.
std::optional<std::vector<std::uint32_t>> Palette(const Image& image) {
    std::vector<std::uint32_t> colours;
    for (const std::uint32_t pixel : image.pixels()) {
        // The search is linear, but it never looks through more than MaxColours entries; the 257th
        // distinct colour ends it.
        if (std::find(colours.begin(), colours.end(), pixel) != colours.end()) continue;
        if (colours.size() == MaxColours) return std::nullopt;
        colours.push_back(pixel);
    }
    return colours;
}

} // namespace

bool isRunLengthPicture(const unsigned char* data, std::size_t size) {
    // The size is tested first, so that memcmp never reads past a shorter buffer.
    return size >= sizeof Tag && std::memcmp(data, Tag, sizeof Tag) == 0;
}

std::optional<std::vector<std::uint8_t>> encodeRunLength(const Image& image) {
    constexpr int MaxSide = std::numeric_limits<std::uint16_t>::max();
    if (image.pixels().empty() || image.width() > MaxSide || image.height() > MaxSide) return std::nullopt;
    std::optional<std::vector<std::uint32_t>> colours = Palette(image);
    if (!colours) return std::nullopt;
    std::vector<std::uint8_t> out(Tag, Tag + sizeof Tag);
    PutWord(out, unsigned(image.width()));
    PutWord(out, unsigned(image.height()));
    PutWord(out, unsigned(colours->size()));
    for (const std::uint32_t colour : *colours)
        PutColour(out, colour);
    const std::vector<std::uint32_t>& pixels = image.pixels();
    // Runs are taken from the flat pixel array, so row ends do not break them. 300 equal pixels
    // become a run of 256 and one of 44, stored as length bytes 255 and 43.
    for (std::size_t start = 0; start < pixels.size();) {
        std::size_t length = 1;
        while (length < MaxRun && start + length < pixels.size() && pixels[start + length] == pixels[start])
            ++length;
        const auto index = std::find(colours->begin(), colours->end(), pixels[start]) - colours->begin();
        out.push_back(std::uint8_t(length - 1));
        out.push_back(std::uint8_t(index));
        start += length;
    }
    return out;
}

std::optional<Image> decodeRunLength(const unsigned char* data, std::size_t size, std::string& error) {
    if (!isRunLengthPicture(data, size) || size < HeaderSize) {
        error = "not a run-length picture";
        return std::nullopt;
    }
    const int width = int(Word(data + 4));
    const int height = int(Word(data + 6));
    const std::size_t colourCount = Word(data + 8);
    // The order matters: the size is known to cover the header and colour table before they are
    // subtracted from it, so the unsigned difference cannot wrap. With 2 colours the runs start at
    // byte 18, and an odd remainder would leave half a run.
    if (colourCount == 0 || colourCount > MaxColours || size < HeaderSize + colourCount * 4 ||
        (size - HeaderSize - colourCount * 4) % 2 != 0) {
        error = "a run-length picture with a damaged header";
        return std::nullopt;
    }
    // The runs are checked before the image is made, so that a damaged size allocates nothing.
    const unsigned char* runs = data + HeaderSize + colourCount * 4;
    const unsigned char* end = data + size;
    // Multiplied as size_t, since 65535 x 65535 does not fit an int.
    const std::size_t pixelCount = std::size_t(width) * std::size_t(height);
    std::size_t covered = 0;
    for (const unsigned char* run = runs; run < end; run += 2) {
        covered += std::size_t(run[0]) + 1;
        if (run[1] >= colourCount || covered > pixelCount) {
            error = "a run-length picture with a damaged run";
            return std::nullopt;
        }
    }
    if (covered != pixelCount) {
        error = "a run-length picture cut short";
        return std::nullopt;
    }
    Image image(width, height);
    auto next = image.pixels().begin();
    // No bounds checks are needed here: the first pass showed that each index is in the table and
    // that the lengths add up to exactly pixelCount.
    for (const unsigned char* run = runs; run < end; run += 2)
        next = std::fill_n(next, std::size_t(run[0]) + 1, Colour(data + HeaderSize + run[1] * 4));
    return image;
}

} // namespace plat::gfx
