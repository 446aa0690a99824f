/*
 * Places two owner-drawn child buttons side by side in a window, removes them again and paints
 * them on request. Creation takes the first position from the toolbar metrics or from a
 * placeholder control and puts the second button a fixed step to the right. The window's procedure
 * has to pass its draw requests on to DrawAccessoryButton, which gets the face from FaceFor and
 * lays the icon over it.
 */
#include "entry/AccessoryButtons.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/ProgramDialog.h"
#include "entry/ButtonFaces.h"
#include "entry/ToolbarIcons.h"
#include "platform/api/Dialog.h"
#include "platform/api/Resources.h"
#include "platform/api/Window.h"
#include "state/ProgramState.h"

namespace tjr {

namespace {

constexpr int kButtonSize = 38;
// Leaves a gap of 8 pixels: a calculator button at 10 ends at 48 and the calendar button starts at
// 56.
constexpr int kCalendarOffset = 46; // from the calculator's left edge to the calendar's

void CreateOwnerDrawnButton(plat::Wnd parent, int id, plat::Point at) {
    plat::CreateParams p;
    p.className = plat::controlclass::Button;
    p.style = plat::style::Child | plat::style::Visible | plat::buttonstyle::OwnerDraw;
    p.rect = plat::Rect::fromSize(at.x, at.y, kButtonSize, kButtonSize);
    p.parent = parent;
    p.id = id;
    plat::CreateWindow(p);
}

// Where the calculator button goes: the toolbar's left, or the dialog's placeholder.
plat::Point FirstButtonPlace(bool inMainWindow) {
    if (inMainWindow) return {2 * program.metrics.sysCharWidth, program.registerLayout.toolbarTop};
    plat::Rect placeholder = GetControlRect(kAccessoryPlaceholderId);
    return {placeholder.left, placeholder.top};
}

} // namespace

void CreateAccessoryButtons(plat::Wnd window, bool inMainWindow) {
    CurrentWindowScope keep;
    // FirstButtonPlace looks the placeholder up in the current window, so this must come before
    // it; keep restores the former window on return.
    SetCurrentWindow(window);
    plat::Point at = FirstButtonPlace(inMainWindow);
    CreateOwnerDrawnButton(window, kCalculatorButtonId, at);
    CreateOwnerDrawnButton(window, kCalendarButtonId, {at.x + kCalendarOffset, at.y});
}

void DestroyAccessoryButtons(plat::Wnd window) {
    for (int id : {kCalculatorButtonId, kCalendarButtonId}) {
        // A button that no longer exists gives an empty handle and is skipped.
        if (plat::Wnd button = plat::GetControl(window, id)) plat::DestroyWindow(button);
    }
}

void DrawAccessoryButton(plat::Wnd, bool, const plat::DrawItemInfo& request) {
    const char* icon = request.controlId == kCalculatorButtonId ? "C_CALCULATOR"
                       : request.controlId == kCalendarButtonId ? "C_CALENDAR"
                                                                : nullptr;
    if (!icon || !request.dc) return;
    const ButtonFace face = FaceFor(request);
    // Leaves before anything is drawn, so what is on the screen stays.
    if (face == ButtonFace::None) return;
    const plat::Rect r = request.rect;
    DrawButtonFace(*request.dc, r, face);
    // The pressed icon lies 2 pixels further right and down, which makes the button seem to sink:
    // in a rectangle starting at (10, 20) it moves from (13, 23) to (15, 25).
    const int inset = face == ButtonFace::Pressed ? 5 : 3;
    request.dc->drawBitmap(r.left + inset, r.top + inset, ToolbarIcon(icon));
}

} // namespace tjr
