// Glyphs rendered by FreeType without anti-aliasing, cached per character.
// Texts are Windows-1252 bytes; they are mapped to Unicode before a glyph is looked up. A character the
// font lacks (the fixed font has no euro sign or curly quotes) draws nothing and advances by the average
// character width.
#pragma once

#include "platform/api/Drawing.h"
#include "platform/gfx/Glyphs.h"
#include "platform/gfx/Image.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat::gfx {

class Font {
public:
    // Loads a font file (TrueType or gzipped PCF) at a pixel size; null with a one-line reason on failure.
    // Defined in platform/fontfile/, which only the printer and the baker of the stock fonts link.
    static std::unique_ptr<Font> load(const std::string& path, int pixelSize, std::string& error);
    // A font made again from the bytes of baked(): the stock fonts are rendered when the program is built
    // and embedded in it (BakedStockFonts.h), so that a start runs no FreeType; null if they are damaged.
    static std::unique_ptr<Font> fromBaked(std::span<const std::uint8_t> bytes);
    static std::unique_ptr<Font> fromGlyphs(Glyphs glyphs, TextMetrics metrics);
    virtual ~Font() = default;

    // The rendered glyphs and metrics as bytes, for fromBaked.
    virtual std::vector<std::uint8_t> baked() const = 0;

    virtual const TextMetrics& metrics() const = 0;
    virtual int advance(unsigned char ch) const = 0;
    int textWidth(std::string_view text) const;
    // Draws the glyphs' set pixels in colour c with the text cell's top-left at (x, y), inside clip.
    virtual void draw(Image& target, int x, int y, std::string_view text, Color c,
                      const Rect& clip) const = 0;
};

// The two stock fonts, made once per process from the glyphs baked into the program; false with a one-line
// reason if the baked bytes are damaged. stockFont makes them on first use and ends the process if it cannot.
bool loadStockFonts(std::string& error);
const Font& stockFont(StockFont which);

} // namespace plat::gfx
