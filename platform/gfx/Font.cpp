// Fonts are rendered once, when loaded: every byte's glyph goes into a cache and FreeType is released, so a
// loaded font is plain data that any thread may draw with, and that can be baked into bytes and made again.
#include "platform/gfx/Font.h"

#include "platform/system/Cp1252Table.h" // header-only: gfx does not link platform_system

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

namespace plat::gfx {
namespace {

struct Glyph {
    bool present = false;
    int left = 0; // from the pen position to the bitmap's first column
    int top = 0;  // from the baseline up to the bitmap's first row
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> bits; // width * height, 1 where the glyph is inked
};

using Glyphs = std::array<Glyph, 256>;

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

int roundUpPixels(FT_Pos value) {
    return int((value + 63) >> 6);
}

Glyph copyGlyph(FT_GlyphSlot slot) {
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.present = true;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    glyph.advance = int((slot->advance.x + 32) >> 6);
    glyph.bits.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
    const int stride = std::abs(bitmap.pitch);
    for (int row = 0; row < glyph.height; ++row) {
        // A negative pitch stores the rows bottom-up.
        const int storedRow = bitmap.pitch >= 0 ? row : glyph.height - 1 - row;
        const unsigned char* bytes = bitmap.buffer + std::size_t(storedRow) * std::size_t(stride);
        for (int column = 0; column < glyph.width; ++column) {
            const bool inked = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                   ? (bytes[column / 8] >> (7 - column % 8)) & 1
                                   : bytes[column] >= 128;
            glyph.bits[std::size_t(row) * std::size_t(glyph.width) + std::size_t(column)] = inked ? 1 : 0;
        }
    }
    return glyph;
}

// The average width weighted by how often each lowercase letter and the space occur in English text.
int weightedAverageWidth(const Glyphs& glyphs) {
    static constexpr std::array<int, 26> LetterWeights = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                                          56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    constexpr int SpaceWeight = 166;
    double sum = double(glyphs[' '].advance) * SpaceWeight;
    int weights = SpaceWeight;
    for (int i = 0; i < 26; ++i) {
        sum += double(glyphs[std::size_t('a' + i)].advance) * LetterWeights[std::size_t(i)];
        weights += LetterWeights[std::size_t(i)];
    }
    return int(std::lround(sum / weights));
}

// The baked form: the metrics, then for each byte whether it has a glyph, its left, top, width, height
// and advance, and its width * height pixels; every number a little-endian 16-bit value, a pixel a byte.
class BakedWriter {
public:
    void number(int value) {
        bytes_.push_back(std::uint8_t(value & 0xFF));
        bytes_.push_back(std::uint8_t((value >> 8) & 0xFF));
    }
    void pixels(const std::vector<std::uint8_t>& bits) {
        bytes_.insert(bytes_.end(), bits.begin(), bits.end());
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

class BakedReader {
public:
    explicit BakedReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool number(int& value) {
        if (bytes_.size() - at_ < 2) return false;
        value = std::int16_t(std::uint16_t(bytes_[at_] | (bytes_[at_ + 1] << 8)));
        at_ += 2;
        return true;
    }
    bool pixels(std::vector<std::uint8_t>& bits, std::size_t count) {
        if (bytes_.size() - at_ < count) return false;
        bits.assign(bytes_.begin() + std::ptrdiff_t(at_), bytes_.begin() + std::ptrdiff_t(at_ + count));
        at_ += count;
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void writeMetrics(BakedWriter& out, const TextMetrics& m) {
    for (const int value : {m.height, m.ascent, m.descent, m.internalLeading, m.externalLeading,
                            m.aveCharWidth, m.maxCharWidth})
        out.number(value);
}

bool readMetrics(BakedReader& in, TextMetrics& m) {
    return in.number(m.height) && in.number(m.ascent) && in.number(m.descent) &&
           in.number(m.internalLeading) && in.number(m.externalLeading) && in.number(m.aveCharWidth) &&
           in.number(m.maxCharWidth);
}

void writeGlyph(BakedWriter& out, const Glyph& glyph) {
    for (const int value :
         {int(glyph.present), glyph.left, glyph.top, glyph.width, glyph.height, glyph.advance})
        out.number(value);
    out.pixels(glyph.bits);
}

bool readGlyph(BakedReader& in, Glyph& glyph) {
    int present = 0;
    if (!in.number(present) || !in.number(glyph.left) || !in.number(glyph.top) || !in.number(glyph.width) ||
        !in.number(glyph.height) || !in.number(glyph.advance) || glyph.width < 0 || glyph.height < 0)
        return false;
    glyph.present = present != 0;
    return in.pixels(glyph.bits, std::size_t(glyph.width) * std::size_t(glyph.height));
}

class CachedFont : public Font {
public:
    CachedFont(Glyphs glyphs, TextMetrics metrics) : glyphs_(std::move(glyphs)), metrics_(metrics) {}

    std::vector<std::uint8_t> baked() const override {
        BakedWriter out;
        writeMetrics(out, metrics_);
        for (const Glyph& glyph : glyphs_)
            writeGlyph(out, glyph);
        return out.take();
    }

    const TextMetrics& metrics() const override { return metrics_; }
    int advance(unsigned char ch) const override { return glyphs_[ch].advance; }

    void draw(Image& target, int x, int y, std::string_view text, Color c, const Rect& clip) const override {
        const Rect area = clip.intersected(target.bounds());
        if (area.isEmpty()) return;
        const std::uint32_t pixel = c.pixel();
        const std::int64_t baseline = std::int64_t(y) + metrics_.ascent;
        std::int64_t penX = x;
        for (const char ch : text) {
            if (penX >= area.right) break;
            const Glyph& glyph = glyphs_[static_cast<unsigned char>(ch)];
            drawGlyph(target, glyph, penX + glyph.left, baseline - glyph.top, pixel, area);
            penX += glyph.advance;
        }
    }

private:
    static void drawGlyph(Image& target, const Glyph& glyph, std::int64_t left, std::int64_t top,
                          std::uint32_t pixel, const Rect& area) {
        for (int row = 0; row < glyph.height; ++row) {
            const std::int64_t py = top + row;
            if (py < area.top || py >= area.bottom) continue;
            for (int column = 0; column < glyph.width; ++column) {
                const std::int64_t px = left + column;
                if (px < area.left || px >= area.right) continue;
                if (glyph.bits[std::size_t(row) * std::size_t(glyph.width) + std::size_t(column)])
                    target.set(int(px), int(py), pixel);
            }
        }
    }

    Glyphs glyphs_;
    TextMetrics metrics_;
};

TextMetrics measure(FT_Face face, int pixelSize, const Glyphs& glyphs) {
    TextMetrics m;
    m.ascent = roundUpPixels(face->size->metrics.ascender);
    m.descent = roundUpPixels(-face->size->metrics.descender);
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - pixelSize);
    m.externalLeading = 0;
    m.aveCharWidth = weightedAverageWidth(glyphs);
    for (int ch = 0x20; ch <= 0xFF; ++ch)
        m.maxCharWidth = std::max(m.maxCharWidth, glyphs[std::size_t(ch)].advance);
    return m;
}

} // namespace

std::unique_ptr<Font> Font::load(const std::string& path, int pixelSize, std::string& error) {
    if (!std::filesystem::is_regular_file(path)) {
        error = "font file not found: " + path;
        return nullptr;
    }
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        error = "cannot start FreeType to load " + path;
        return nullptr;
    }
    LibraryPtr library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0) {
        error = "cannot read font file " + path;
        return nullptr;
    }
    FacePtr face(rawFace);
    if (FT_Set_Pixel_Sizes(face.get(), 0, FT_UInt(pixelSize)) != 0 ||
        FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE) != 0) {
        error = "font file " + path + " has no size " + std::to_string(pixelSize) + " or no Unicode map";
        return nullptr;
    }

    Glyphs glyphs;
    for (int ch = 1; ch < 256; ++ch) {
        const FT_UInt index =
            FT_Get_Char_Index(face.get(), sys::Cp1252ToUnicode(static_cast<unsigned char>(ch)));
        if (index == 0 || FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            continue;
        glyphs[std::size_t(ch)] = copyGlyph(face->glyph);
    }
    TextMetrics metrics = measure(face.get(), pixelSize, glyphs);
    // A character the font lacks draws nothing but still takes an average cell, so columns stay put.
    for (int ch = 0x20; ch < 256; ++ch) {
        if (!glyphs[std::size_t(ch)].present) glyphs[std::size_t(ch)].advance = metrics.aveCharWidth;
    }
    return std::make_unique<CachedFont>(std::move(glyphs), metrics);
}

std::unique_ptr<Font> Font::fromBaked(std::span<const std::uint8_t> bytes) {
    BakedReader in(bytes);
    TextMetrics metrics;
    if (!readMetrics(in, metrics)) return nullptr;
    Glyphs glyphs;
    for (Glyph& glyph : glyphs) {
        if (!readGlyph(in, glyph)) return nullptr;
    }
    if (!in.atEnd()) return nullptr;
    return std::make_unique<CachedFont>(std::move(glyphs), metrics);
}

int Font::textWidth(std::string_view text) const {
    std::int64_t width = 0;
    for (const char ch : text)
        width += advance(static_cast<unsigned char>(ch));
    return int(std::min<std::int64_t>(width, std::numeric_limits<int>::max()));
}

} // namespace plat::gfx
