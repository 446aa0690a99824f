// Pictures on the printer's page: copied where they belong, and one too large for cairo to hold leaves
// the page as it was instead of writing through a surface that has no pixels.
#include "platform/print/PdfDevice.h"
#include "platform/gfx/Image.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>

namespace plat::print {
namespace {

TEST(PdfDeviceTest, BlitCopiesAPictureOrLeavesThePageAsItWasWhenCairoCannotHoldIt) {
    std::string error;
    std::unique_ptr<PrinterFont> font = PrinterFont::load(30, error);
    ASSERT_NE(font, nullptr) << error;
    const struct {
        const char* what;
        int width, height;
        bool drawn;
    } cases[] = {
        {"small", 4, 3, true},
        {"wider than cairo's limit", 40000, 1, false},
        {"taller than cairo's limit", 1, 40000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
        cairo_t* page = cairo_create(target);
        PdfDevice device({16, 16}, *font);
        device.attach(page);

        device.blit({2, 2}, gfx::Image(c.width, c.height, 0xFFFF0000u), Rect{0, 0, c.width, c.height},
                    Rect{0, 0, 16, 16}, false);

        EXPECT_EQ(cairo_status(page), CAIRO_STATUS_SUCCESS);
        cairo_surface_flush(target);
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target) +
                                                                 2 * cairo_image_surface_get_stride(target));
        EXPECT_EQ(row[2], c.drawn ? 0xFFFF0000u : 0u);
        cairo_destroy(page);
        cairo_surface_destroy(target);
    }
}

} // namespace
} // namespace plat::print
