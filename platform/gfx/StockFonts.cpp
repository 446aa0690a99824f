// The two fonts every program draws with, loaded once for the whole process.
#include "platform/gfx/Font.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace plat::gfx {
namespace {

constexpr const char* SystemFontPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
constexpr int SystemFontPixels = 14;
constexpr const char* FixedFontPath = "/usr/share/fonts/X11/misc/8x13-ISO8859-1.pcf.gz";
constexpr int FixedFontPixels = 13;

struct StockFonts {
    std::mutex mutex;
    std::unique_ptr<Font> system;
    std::unique_ptr<Font> fixed;
};

StockFonts& stockFonts() {
    static StockFonts fonts;
    return fonts;
}

} // namespace

bool loadStockFonts(std::string& error) {
    StockFonts& fonts = stockFonts();
    const std::lock_guard lock(fonts.mutex);
    if (fonts.system && fonts.fixed) return true;
    auto system = Font::load(SystemFontPath, SystemFontPixels, error);
    if (!system) return false;
    auto fixed = Font::load(FixedFontPath, FixedFontPixels, error);
    if (!fixed) return false;
    fonts.system = std::move(system);
    fonts.fixed = std::move(fixed);
    return true;
}

// Loads the fonts on first use too, so that drawing never meets a missing font; a machine without them
// cannot draw text at all, which ends the process with the reason.
const Font& stockFont(StockFont which) {
    std::string error;
    if (!loadStockFonts(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    StockFonts& fonts = stockFonts();
    return which == StockFont::SystemFixed ? *fonts.fixed : *fonts.system;
}

} // namespace plat::gfx
