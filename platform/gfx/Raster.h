// The software rasterizer: the few pixel operations every drawing is made of. Each one is clipped to the
// given rectangle and to the image, so no coordinate, however large or negative, writes outside it.
#pragma once

#include "platform/api/Geometry.h"
#include "platform/gfx/Image.h"

#include <cstdint>

namespace plat::gfx::raster {

void fillRect(Image& image, const Rect& r, std::uint32_t pixel, const Rect& clip);
// Draws from a up to but not including b; a == b draws nothing.
void line(Image& image, Point a, Point b, std::uint32_t pixel, const Rect& clip);
void setPixel(Image& image, Point p, std::uint32_t pixel, const Rect& clip);
// The pixel at p; 0 outside the image.
std::uint32_t pixel(const Image& image, Point p);
// Copies sourceRect of source with its top-left at destination; with transparent set, source pixels whose
// alpha is 0 are skipped. Source and target may be the same image.
void blit(Image& target, Point destination, const Image& source, const Rect& sourceRect, const Rect& clip,
          bool transparent);

} // namespace plat::gfx::raster
