/*
 * Creates in-memory pictures filled with one colour; negative dimensions count as 0, and a null
 * bitmap has the default size.
 */
#include "platform/api/Drawing.h"
#include "platform/gfx/Image.h"

#include <algorithm>

namespace plat {

Bitmap Bitmap::create(int width, int height, Color fill) {
    return Bitmap(std::make_shared<gfx::Image>(std::max(0, width), std::max(0, height), fill.pixel()));
}

Size Bitmap::size() const {
    return image_ ? Size{image_->width(), image_->height()} : Size{};
}

} // namespace plat
