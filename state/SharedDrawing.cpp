/*
 * Fills the shared pens and brushes in the program's state from two fixed colour tables, and
 * empties them again. The palette functions work apart from that set: they turn a palette code
 * into a stock object or a newly requested solid one.
 */
#include "state/SharedDrawing.h"

#include "state/ProgramState.h"

#include "store/Palette.h"

namespace tjr {

namespace {
constexpr std::array<plat::Color, 12> kPenColors = {
    plat::Rgb(255, 0, 0),   plat::Rgb(128, 0, 0),   plat::Rgb(0, 255, 0),     plat::Rgb(0, 128, 0),
    plat::Rgb(0, 0, 255),   plat::Rgb(0, 0, 128),   plat::Rgb(192, 192, 192), plat::Rgb(128, 128, 128),
    plat::Rgb(255, 255, 0), plat::Rgb(0, 255, 255), plat::Rgb(0, 128, 128),   plat::Rgb(255, 0, 255)};
// The pen colours without the two greys, so indexes differ from 6 on: yellow is brush 6 but pen 8.
constexpr std::array<plat::Color, 10> kBrushColors = {
    plat::Rgb(255, 0, 0),   plat::Rgb(128, 0, 0),  plat::Rgb(0, 255, 0),   plat::Rgb(0, 128, 0),
    plat::Rgb(0, 0, 255),   plat::Rgb(0, 0, 128),  plat::Rgb(255, 255, 0), plat::Rgb(0, 255, 255),
    plat::Rgb(0, 128, 128), plat::Rgb(255, 0, 255)};
} // namespace

void CreateSharedDrawing(plat::Color windowColor) {
    for (std::size_t i = 0; i < kPenColors.size(); ++i)
        program.drawing.pens[i] = plat::SolidPen(kPenColors[i]);
    // The table fills slots 0..11; the window colour takes the thirteenth and last.
    program.drawing.pens[12] = plat::SolidPen(windowColor);
    for (std::size_t i = 0; i < kBrushColors.size(); ++i)
        program.drawing.brushes[i] = plat::SolidBrush(kBrushColors[i]);
    program.drawing.gridPen = plat::SolidPen(plat::Rgb(128, 128, 128));
}

void ReleaseSharedDrawing() {
    // Assigning a fresh record replaces every pen and brush at once, gridPen included.
    program.drawing = SharedDrawing{};
}

plat::Pen PalettePen(PaletteCode code) {
    if (code == 15) return plat::stock::WhitePen;
    return plat::SolidPen(PaletteColor(code));
}

plat::Brush PaletteBrush(PaletteCode code) {
    if (code == 7) return plat::stock::LightGrayBrush;
    if (code == 15) return plat::stock::WhiteBrush;
    return plat::SolidBrush(PaletteColor(code));
}

} // namespace tjr
