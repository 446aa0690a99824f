// The run-length form the build gives the program's pictures (bake_picture), so that a start decodes them
// without libpng or zlib: the pictures are drawn in the era's few colours, in long runs of one colour.
//
// Layout, little-endian: the tag "TJRP", width and height (16 bits each), the number of colours (16 bits,
// 1 to 256), that many 0xAARRGGBB colours (32 bits each), then the pixels in rows from the top, as runs
// of two bytes: the run's length less one (a run may go on into the next row) and its colour's index.
#pragma once

#include "platform/gfx/Image.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat::gfx {

// True when the bytes begin with the form's tag (a PNG never does).
bool isRunLengthPicture(const unsigned char* data, std::size_t size);

// The picture in the run-length form; nothing when it has no pixels, more than 256 colours, or is wider
// or higher than 65535 pixels.
std::optional<std::vector<std::uint8_t>> encodeRunLength(const Image& image);

// The picture, or nothing with a one-line reason when the bytes are not a whole picture of the form.
std::optional<Image> decodeRunLength(const unsigned char* data, std::size_t size, std::string& error);

} // namespace plat::gfx
