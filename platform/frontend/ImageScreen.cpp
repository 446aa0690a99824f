/*
 * Copies rows of a ready picture into a band, clipped to the narrower width and to the rows left
 * from top on; a top at or past the picture's bottom copies nothing.
 */
#include "platform/frontend/Frontend.h"

#include <algorithm>
#include <cstring>

namespace plat::frontend {

void ImageScreen::composeBand(int top, gfx::Image& band) {
    const int width = std::min(image_.width(), band.width());
    const int rows = std::min(band.height(), image_.height() - top);
    for (int y = 0; y < rows; ++y)
        std::memcpy(band.row(y), image_.row(top + y), std::size_t(width) * sizeof(std::uint32_t));
}

} // namespace plat::frontend
