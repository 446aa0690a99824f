// The few primitives a device must provide; DeviceContext builds everything else on them.
// Coordinates are the device's own; every call is clipped to the given rectangle.
#pragma once

#include "platform/api/Drawing.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Image.h"

#include <optional>
#include <string_view>

namespace plat::gfx {

class Device {
public:
    virtual ~Device() = default;
    virtual Size size() const = 0;
    virtual void fillRect(const Rect& r, Color c, const Rect& clip) = 0;
    // Draws from a up to but not including b.
    virtual void line(Point a, Point b, Color c, const Rect& clip) = 0;
    // Draws text with its cell's top-left corner at topLeft; background filled when given.
    virtual void text(Point topLeft, std::string_view text, const Font& font, Color foreground,
                      std::optional<Color> background, const Rect& clip) = 0;
    // Copies source pixels; with transparent set, pixels whose alpha is 0 are skipped.
    virtual void blit(Point destination, const Image& source, const Rect& sourceRect, const Rect& clip,
                      bool transparent) = 0;
    virtual void setPixel(Point p, Color c, const Rect& clip) = 0;
    virtual Color pixel(Point p) const = 0;
    // The pixels behind the device, for copying from it; none for a printer.
    virtual const Image* image() const { return nullptr; }
    // The font that text in a stock font is measured and drawn with: the screen's own stock fonts, unless
    // the device has fonts of its own (a printer).
    virtual const Font& font(StockFont which) const { return stockFont(which); }
};

// A device that draws into an Image with the software rasterizer.
class ImageDevice : public Device {
public:
    explicit ImageDevice(Image& image) : image_(image) {}
    Size size() const override { return {image_.width(), image_.height()}; }
    void fillRect(const Rect& r, Color c, const Rect& clip) override;
    void line(Point a, Point b, Color c, const Rect& clip) override;
    void text(Point topLeft, std::string_view text, const Font& font, Color foreground,
              std::optional<Color> background, const Rect& clip) override;
    void blit(Point destination, const Image& source, const Rect& sourceRect, const Rect& clip,
              bool transparent) override;
    void setPixel(Point p, Color c, const Rect& clip) override;
    Color pixel(Point p) const override;
    const Image* image() const override { return &image_; }

private:
    Image& image_;
};

} // namespace plat::gfx
