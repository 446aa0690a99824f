// The two fonts every program draws with, made once for the whole process from the glyphs baked into it.
#include "platform/gfx/BakedStockFonts.h"
#include "platform/gfx/Font.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace plat::gfx {
namespace {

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
    auto system = Font::fromBaked(BakedSystemFont());
    auto fixed = Font::fromBaked(BakedFixedFont());
    if (!system || !fixed) {
        error = "the stock fonts baked into the program are damaged";
        return false;
    }
    fonts.system = std::move(system);
    fonts.fixed = std::move(fixed);
    return true;
}

// Makes the fonts on first use too, so that drawing never meets a missing font.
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
