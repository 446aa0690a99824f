#include "platform/print/PdfDevice.h"

#include "platform/system/Cp1252.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace plat::print {
namespace {

void SetColor(cairo_t* page, Color c) {
    cairo_set_source_rgb(page, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void FillArea(cairo_t* page, const Rect& r, Color c) {
    SetColor(page, c);
    cairo_rectangle(page, r.left, r.top, r.width(), r.height());
    cairo_fill(page);
}

// Saves the page's state for the scope of one primitive, so a clip set for it goes with it.
class SavedState {
public:
    explicit SavedState(cairo_t* page) : page_(page) { cairo_save(page_); }
    ~SavedState() { cairo_restore(page_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* page_;
};

struct SurfaceDestroyer {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroyer>;

// The part `from` of the image as a cairo surface, or null when cairo cannot make one: it refuses a side
// over 32,767 pixels, and memory may run out. Cairo then gives an error surface without pixels to write.
Surface CopyToSurface(const gfx::Image& source, const Rect& from, bool transparent) {
    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, from.width(), from.height()));
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_flush(picture.get());
    unsigned char* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = 0; y < from.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < from.width(); ++x) {
            const std::uint32_t p = source.at(from.left + x, from.top + y);
            // Premultiplied: a transparent pixel is all zeroes; every other one is opaque.
            row[x] = transparent && (p >> 24) == 0 ? 0u : (p | 0xFF000000u);
        }
    }
    cairo_surface_mark_dirty(picture.get());
    return picture;
}

// The text's characters as UTF-8, its glyphs placed at the measuring font's advances from the baseline's
// start, and one cluster per character tying the two together (so the PDF's text reads back as written).
struct PlacedText {
    std::string utf8;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
};

PlacedText Place(std::string_view text, const PrinterFont& printerFont, const gfx::Font& measure, double x,
                 double baseline) {
    PlacedText placed;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        const std::string character = sys::Cp1252ToUtf8(std::string_view(&ch, 1));
        placed.utf8 += character;
        cairo_text_cluster_t cluster{int(character.size()), 0};
        if (const unsigned glyph = printerFont.glyph(byte); glyph != 0) {
            placed.glyphs.push_back(cairo_glyph_t{glyph, x, baseline});
            cluster.num_glyphs = 1;
        }
        placed.clusters.push_back(cluster);
        x += measure.advance(byte);
    }
    return placed;
}

} // namespace

void PdfDevice::clipUnlessInside(const Rect& extent, const Rect& clip) {
    if (clip.intersected(extent) == extent) return;
    cairo_rectangle(page_, clip.left, clip.top, clip.width(), clip.height());
    cairo_clip(page_);
}

void PdfDevice::fillRect(const Rect& r, Color c, const Rect& clip) {
    const Rect area = r.intersected(clip);
    if (!page_ || area.isEmpty()) return;
    FillArea(page_, area, c);
}

// A level line covers the pixels from a up to b as one pixel-high area; a slanted one is a stroke one pixel
// wide through the pixels' centres.
void PdfDevice::line(Point a, Point b, Color c, const Rect& clip) {
    if (!page_ || a == b) return;
    if (a.y == b.y) {
        fillRect({std::min(a.x, b.x + 1), a.y, std::max(a.x + 1, b.x), a.y + 1}, c, clip);
        return;
    }
    if (a.x == b.x) {
        fillRect({a.x, std::min(a.y, b.y + 1), a.x + 1, std::max(a.y + 1, b.y)}, c, clip);
        return;
    }
    const Rect extent{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
    if (extent.intersected(clip).isEmpty()) return;
    SavedState saved(page_);
    clipUnlessInside(extent, clip);
    SetColor(page_, c);
    cairo_set_line_width(page_, 1.0);
    cairo_set_line_cap(page_, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(page_, a.x + 0.5, a.y + 0.5);
    cairo_line_to(page_, b.x + 0.5, b.y + 0.5);
    cairo_stroke(page_);
}

void PdfDevice::text(Point topLeft, std::string_view text, const gfx::Font& font, Color foreground,
                     std::optional<Color> background, const Rect& clip) {
    if (!page_ || text.empty()) return;
    const Rect cell = Rect::fromSize(topLeft.x, topLeft.y, font.textWidth(text), font.metrics().height);
    if (cell.intersected(clip).isEmpty()) return;
    if (background && *background != colors::White) fillRect(cell, *background, clip);
    const PlacedText placed =
        Place(text, font_, font, topLeft.x, double(topLeft.y) + double(font.metrics().ascent));
    SavedState saved(page_);
    clipUnlessInside(cell, clip);
    SetColor(page_, foreground);
    cairo_set_font_face(page_, font_.face());
    cairo_set_font_size(page_, font_.pixelSize());
    cairo_show_text_glyphs(page_, placed.utf8.data(), int(placed.utf8.size()), placed.glyphs.data(),
                           int(placed.glyphs.size()), placed.clusters.data(), int(placed.clusters.size()),
                           cairo_text_cluster_flags_t(0));
}

// The picture goes into the PDF as an image, one image pixel to a device pixel, kept sharp when scaled.
void PdfDevice::blit(Point destination, const gfx::Image& source, const Rect& sourceRect, const Rect& clip,
                     bool transparent) {
    const Rect from = sourceRect.intersected(source.bounds());
    if (!page_ || from.isEmpty()) return;
    const Rect to = Rect::fromSize(destination.x, destination.y, from.width(), from.height());
    if (to.intersected(clip).isEmpty()) return;
    Surface picture = CopyToSurface(source, from, transparent);
    if (!picture) return;
    SavedState saved(page_);
    clipUnlessInside(to, clip);
    cairo_set_source_surface(page_, picture.get(), to.left, to.top);
    cairo_pattern_set_filter(cairo_get_source(page_), CAIRO_FILTER_NEAREST);
    cairo_rectangle(page_, to.left, to.top, to.width(), to.height());
    cairo_fill(page_);
}

void PdfDevice::setPixel(Point p, Color c, const Rect& clip) {
    fillRect(Rect::fromSize(p.x, p.y, 1, 1), c, clip);
}

} // namespace plat::print
