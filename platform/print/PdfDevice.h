// The printable area of a page as a device: the primitives of every device context, drawn as PDF vectors
// and text on the cairo page of the job in progress. Between jobs there is no page and drawing does
// nothing. The printer has no pixels to read back: every pixel reads as the white of the paper.
#pragma once

#include "platform/gfx/Device.h"
#include "platform/print/PrinterFont.h"

typedef struct _cairo cairo_t;

namespace plat::print {

class PdfDevice final : public gfx::Device {
public:
    PdfDevice(Size size, const PrinterFont& font) : size_(size), font_(font) {}

    // The page to draw on, in device pixels; null for none.
    void attach(cairo_t* page) { page_ = page; }

    Size size() const override { return size_; }
    void fillRect(const Rect& r, Color c, const Rect& clip) override;
    void line(Point a, Point b, Color c, const Rect& clip) override;
    void text(Point topLeft, std::string_view text, const gfx::Font& font, Color foreground,
              std::optional<Color> background, const Rect& clip) override;
    void blit(Point destination, const gfx::Image& source, const Rect& sourceRect, const Rect& clip,
              bool transparent) override;
    void setPixel(Point p, Color c, const Rect& clip) override;
    Color pixel(Point) const override { return colors::White; }
    const gfx::Font& font(StockFont) const override { return font_.measure(); }

private:
    // Limits the drawing that follows to clip, unless `extent` lies inside it already.
    void clipUnlessInside(const Rect& extent, const Rect& clip);

    Size size_;
    const PrinterFont& font_;
    cairo_t* page_ = nullptr;
};

} // namespace plat::print
