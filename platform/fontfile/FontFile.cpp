// Font::load: a font file rendered through FreeType. It is linked with the printer and the build-time
// baker of the stock fonts, not into a program's start, which maps no FreeType.
#include "platform/gfx/Font.h"

#include "platform/system/Cp1252Table.h" // header-only

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace plat::gfx {
namespace {

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// FreeType gives these sizes in 64ths of a pixel. A part of a pixel counts as a whole one: 64
// gives 1, 65 gives 2.
int roundUpPixels(FT_Pos value) {
    return int((value + 63) >> 6);
}

// Copies the slot's image into one byte per pixel, 1 for ink and 0 for none, rows from the top.
// The copy is needed because the face reuses its slot for the next glyph loaded.
Glyph copyGlyph(FT_GlyphSlot slot) {
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.present = true;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    // Rounds to the nearest pixel, unlike roundUpPixels: 415 gives 6 and 416, exactly six and a
    // half pixels, gives 7.
    glyph.advance = int((slot->advance.x + 32) >> 6);
    glyph.bits.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
    // Bytes from one stored row to the next, which may be more than the width needs; the sign of
    // the pitch tells only the direction.
    const int stride = std::abs(bitmap.pitch);
    for (int row = 0; row < glyph.height; ++row) {
        // A negative pitch stores the rows bottom-up.
        const int storedRow = bitmap.pitch >= 0 ? row : glyph.height - 1 - row;
        const unsigned char* bytes = bitmap.buffer + std::size_t(storedRow) * std::size_t(stride);
        for (int column = 0; column < glyph.width; ++column) {
            // A monochrome row packs eight pixels to a byte, leftmost in the highest bit: column
            // 10 is bit 5 of byte 1. Other bitmaps are read as one byte per pixel, inked from 128
            // up.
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
    // The letters' weights add up to 834, so with the space the total is 1000. With letters 8 wide
    // and a space 4 wide the sum is 7336, and the average rounds to 7.
    constexpr int SpaceWeight = 166;
    double sum = double(glyphs[' '].advance) * SpaceWeight;
    int weights = SpaceWeight;
    for (int i = 0; i < 26; ++i) {
        sum += double(glyphs[std::size_t('a' + i)].advance) * LetterWeights[std::size_t(i)];
        weights += LetterWeights[std::size_t(i)];
    }
    return int(std::lround(sum / weights));
}

TextMetrics measure(FT_Face face, int pixelSize, const Glyphs& glyphs) {
    TextMetrics m;
    m.ascent = roundUpPixels(face->size->metrics.ascender);
    // FreeType's descender is normally negative, below the baseline, so it is negated before
    // rounding up.
    m.descent = roundUpPixels(-face->size->metrics.descender);
    m.height = m.ascent + m.descent;
    // What the font's height exceeds the requested size by; never negative.
    m.internalLeading = std::max(0, m.height - pixelSize);
    m.externalLeading = 0;
    m.aveCharWidth = weightedAverageWidth(glyphs);
    for (int ch = 0x20; ch <= 0xFF; ++ch)
        m.maxCharWidth = std::max(m.maxCharWidth, glyphs[std::size_t(ch)].advance);
    return m;
}

} // namespace

// On failure returns null with the reason in error. The raw handles go into their owners as soon
// as they are valid, so every later return releases them.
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
    // Declared after the library's owner and so destroyed before it. A face must not be closed
    // after its library is gone.
    FacePtr face(rawFace);
    // A width of 0 means the same as the height. The Unicode map is required because the glyphs
    // are looked up by Unicode value.
    if (FT_Set_Pixel_Sizes(face.get(), 0, FT_UInt(pixelSize)) != 0 ||
        FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE) != 0) {
        error = "font file " + path + " has no size " + std::to_string(pixelSize) + " or no Unicode map";
        return nullptr;
    }

    // Indexed by Windows-1252 code. Code 0 is skipped and stays without a glyph.
    Glyphs glyphs;
    for (int ch = 1; ch < 256; ++ch) {
        const FT_UInt index =
            FT_Get_Char_Index(face.get(), sys::Cp1252ToUnicode(static_cast<unsigned char>(ch)));
        // Index 0 is the font's "missing character" picture; skipping it leaves the glyph not
        // present, as does a failed load.
        if (index == 0 || FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            continue;
        glyphs[std::size_t(ch)] = copyGlyph(face->glyph);
    }
    // Measured before the gaps are filled, since filling them needs the average width.
    TextMetrics metrics = measure(face.get(), pixelSize, glyphs);
    // A character the font lacks draws nothing but still takes an average cell, so columns stay put.
    for (int ch = 0x20; ch < 256; ++ch) {
        // Control codes below 0x20 get no such cell.
        if (!glyphs[std::size_t(ch)].present) glyphs[std::size_t(ch)].advance = metrics.aveCharWidth;
    }
    return Font::fromGlyphs(std::move(glyphs), metrics);
}
} // namespace plat::gfx
