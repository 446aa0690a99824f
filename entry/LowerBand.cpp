/*
 * Draws a grey band in two steps: an erase marks the whole dialog for painting, and the paint then
 * fills the band control's rectangle.
 */
#include "entry/LowerBand.h"

#include "common/DialogPlumbing.h"
#include "platform/api/Window.h"
#include "resources/RegisterDialogs.h"

namespace tjr {

void RepaintBandAfterErase(plat::Wnd dialog) {
    // Asking for another erase here would lead back to this function.
    plat::InvalidateRect(dialog, nullptr, false);
}

void PaintLowerBand(plat::Wnd dialog) {
    plat::PaintDC dc(dialog);
    const plat::Rect band = GetControlRect(depositwithdraw::kLowerBand);
    dc.selectPen(plat::stock::BlackPen);
    dc.selectBrush(plat::stock::LightGrayBrush);
    dc.rectangle(band.left, band.top + 1, band.right, band.bottom);
}

} // namespace tjr
