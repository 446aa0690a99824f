/*
 * Draws into an in-memory image by handing each primitive, its colour turned into a pixel value
 * and its clip unchanged, to the raster functions, and glyphs to the font.
 */
#include "platform/gfx/Device.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Raster.h"

namespace plat::gfx {

void ImageDevice::fillRect(const Rect& r, Color c, const Rect& clip) {
    raster::fillRect(image_, r, c.pixel(), clip);
}

void ImageDevice::line(Point a, Point b, Color c, const Rect& clip) {
    raster::line(image_, a, b, c.pixel(), clip);
}

void ImageDevice::text(Point topLeft, std::string_view text, const Font& font, Color foreground,
                       std::optional<Color> background, const Rect& clip) {
    // The cell is painted before the glyphs, which it would otherwise cover; without a background
    // the picture stays visible between them.
    if (background) {
        const Rect cell = Rect::fromSize(topLeft.x, topLeft.y, font.textWidth(text), font.metrics().height);
        raster::fillRect(image_, cell, background->pixel(), clip);
    }
    font.draw(image_, topLeft.x, topLeft.y, text, foreground, clip);
}

void ImageDevice::blit(Point destination, const Image& source, const Rect& sourceRect, const Rect& clip,
                       bool transparent) {
    raster::blit(image_, destination, source, sourceRect, clip, transparent);
}

void ImageDevice::setPixel(Point p, Color c, const Rect& clip) {
    raster::setPixel(image_, p, c.pixel(), clip);
}

Color ImageDevice::pixel(Point p) const {
    // Outside the image raster gives 0, which is converted like any other pixel.
    return Color::fromPixel(raster::pixel(image_, p));
}

} // namespace plat::gfx
