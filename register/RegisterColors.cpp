#include "register/RegisterColors.h"

#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "state/SharedDrawing.h"
#include "store/Palette.h"

namespace tjr {

void ChooseRegisterColors() {
    if (!IsRowColor(workingCopy.rowColor)) workingCopy.rowColor = kFallbackRowColor;
    if (!IsBarColor(workingCopy.barColor)) workingCopy.barColor = kFallbackBarColor;
    RegisterColors& c = program.registerColors;
    c.rowBrush = PaletteBrush(workingCopy.rowColor);
    c.rowTextBackground = PaletteColor(workingCopy.rowColor);
    c.rowPen = PalettePen(workingCopy.rowColor);
    c.barBrush = PaletteBrush(workingCopy.barColor);
    c.barPen = PalettePen(workingCopy.barColor);
}

} // namespace tjr
