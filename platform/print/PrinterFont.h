// The printer's one font: Liberation Mono at the size whose characters are exactly one column wide. The
// same face serves twice: as a gfx::Font for measuring (the device context's metrics and alignment) and
// as a cairo font face for the PDF's real text.
#pragma once

#include "platform/gfx/Font.h"

#include <array>
#include <memory>
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace plat::print {

class PrinterFont {
public:
    // The font whose every character advances by `columnWidth` pixels; null with a one-line reason.
    static std::unique_ptr<PrinterFont> load(int columnWidth, std::string& error);
    ~PrinterFont();
    PrinterFont(const PrinterFont&) = delete;
    PrinterFont& operator=(const PrinterFont&) = delete;

    const gfx::Font& measure() const { return *measure_; }
    cairo_font_face_t* face() const { return face_; }
    // The em size in pixels.
    int pixelSize() const { return pixelSize_; }
    // The face's glyph for a Windows-1252 byte; 0 when the face has none.
    unsigned glyph(unsigned char ch) const { return glyphs_[ch]; }

private:
    PrinterFont(std::unique_ptr<gfx::Font> measure, cairo_font_face_t* face, int pixelSize,
                const std::array<unsigned, 256>& glyphs);

    std::unique_ptr<gfx::Font> measure_;
    cairo_font_face_t* face_;
    int pixelSize_;
    std::array<unsigned, 256> glyphs_;
};

} // namespace plat::print
