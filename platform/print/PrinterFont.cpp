#include "platform/print/PrinterFont.h"

#include "platform/system/Cp1252Table.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace plat::print {
namespace {

constexpr const char* FontPath = "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf";

// A character of Liberation Mono advances by 1229/2048 of the em.
constexpr double AdvancePerEm = 1229.0 / 2048.0;

// The FreeType face behind the cairo face; cairo releases it with the face's last reference, which may
// come after the printer context has gone (cairo caches scaled fonts).
struct FaceOwner {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FaceOwner() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

const cairo_user_data_key_t FaceOwnerKey{};

void ReleaseFaceOwner(void* owner) {
    delete static_cast<FaceOwner*>(owner);
}

// The em size whose hinted advance (the one the measuring font reports) is the column width.
std::unique_ptr<gfx::Font> LoadMeasure(int columnWidth, int& pixelSize, std::string& error) {
    const int guess = int(std::lround(columnWidth / AdvancePerEm));
    for (const int offset : {0, 1, -1, 2, -2}) {
        auto font = gfx::Font::load(FontPath, guess + offset, error);
        if (!font) return nullptr;
        if (font->advance('M') == columnWidth) {
            pixelSize = guess + offset;
            return font;
        }
    }
    error = "no size of " + std::string(FontPath) + " is " + std::to_string(columnWidth) + " pixels wide";
    return nullptr;
}

// A cairo face on the font file, with the glyph of each Windows-1252 byte.
cairo_font_face_t* LoadFace(std::array<unsigned, 256>& glyphs, std::string& error) {
    auto owner = std::make_unique<FaceOwner>();
    if (FT_Init_FreeType(&owner->library) != 0 ||
        FT_New_Face(owner->library, FontPath, 0, &owner->face) != 0 ||
        FT_Select_Charmap(owner->face, FT_ENCODING_UNICODE) != 0) {
        error = "cannot read font file " + std::string(FontPath);
        return nullptr;
    }
    for (int ch = 0; ch < 256; ++ch)
        glyphs[std::size_t(ch)] =
            ch == 0 ? 0
                    : FT_Get_Char_Index(owner->face, sys::Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(owner->face, 0);
    if (cairo_font_face_set_user_data(face, &FaceOwnerKey, owner.get(), ReleaseFaceOwner) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        error = "out of memory loading " + std::string(FontPath);
        return nullptr;
    }
    owner.release();
    return face;
}

} // namespace

std::unique_ptr<PrinterFont> PrinterFont::load(int columnWidth, std::string& error) {
    int pixelSize = 0;
    auto measure = LoadMeasure(columnWidth, pixelSize, error);
    if (!measure) return nullptr;
    std::array<unsigned, 256> glyphs{};
    cairo_font_face_t* face = LoadFace(glyphs, error);
    if (!face) return nullptr;
    return std::unique_ptr<PrinterFont>(new PrinterFont(std::move(measure), face, pixelSize, glyphs));
}

PrinterFont::PrinterFont(std::unique_ptr<gfx::Font> measure, cairo_font_face_t* face, int pixelSize,
                         const std::array<unsigned, 256>& glyphs)
    : measure_(std::move(measure)), face_(face), pixelSize_(pixelSize), glyphs_(glyphs) {}

PrinterFont::~PrinterFont() {
    cairo_font_face_destroy(face_);
}

} // namespace plat::print
