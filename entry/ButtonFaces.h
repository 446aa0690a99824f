// The raised and pressed faces of the register's owner-drawn buttons (the toolbar's and the calculator
// and calendar buttons), and which owner-draw requests get a face at all.
#pragma once

#include "platform/api/Controls.h"
#include "platform/api/Drawing.h"

namespace tjr {

enum class ButtonFace {
    None, // the request is left unanswered: focus changes, and selection changes without the focus
    Raised,
    Pressed
};

ButtonFace FaceFor(const plat::DrawItemInfo& request);
// The face on rectangle r: grey with a black outline, and the raised edges or the pressed shadow.
void DrawButtonFace(plat::DeviceContext& dc, const plat::Rect& r, ButtonFace face);

} // namespace tjr
