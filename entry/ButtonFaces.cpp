#include "entry/ButtonFaces.h"

#include "common/DrawLine.h"
#include "state/ProgramState.h"

namespace tjr {

namespace {

// A bevel two pixels thick, white at the top and left, in the grid pen at the bottom and right.
// For a 38 x 38 button at (0, 0) the white rows are 1 and 2 and the dark rows 36 and 35; the
// outline keeps 0 and 37.
void DrawRaisedEdges(plat::DeviceContext& dc, int l, int t, int r, int b) {
    {
        plat::PenGuard pen(dc, plat::stock::WhitePen);
        DrawLine(dc, l + 1, t + 1, r - 1, t + 1);
        DrawLine(dc, l + 1, t + 2, r - 1, t + 2);
        DrawLine(dc, l + 1, t + 3, l + 1, b - 1);
        DrawLine(dc, l + 2, t + 3, l + 2, b - 2);
    }
    plat::PenGuard pen(dc, program.drawing.gridPen);
    DrawLine(dc, l + 2, b - 2, r - 1, b - 2);
    DrawLine(dc, l + 3, b - 3, r - 1, b - 3);
    DrawLine(dc, r - 2, t + 2, r - 2, b - 1);
    DrawLine(dc, r - 3, t + 3, r - 3, b - 2);
}

// A single line along the top and left, in the pen that shades the raised face's opposite edges.
void DrawPressedShadow(plat::DeviceContext& dc, int l, int t, int r, int b) {
    plat::PenGuard pen(dc, program.drawing.gridPen);
    DrawLine(dc, l + 1, t + 1, r - 1, t + 1);
    DrawLine(dc, l + 1, t + 3, l + 1, b - 1);
}

} // namespace

// A full redraw always draws the face the button is in, focused or not: the button that opened a dialog
// keeps the focus when it closes, and its repaint must not leave it blank.
ButtonFace FaceFor(const plat::DrawItemInfo& request) {
    const bool focus = request.state & plat::drawstate::Focus;
    const bool pressed = request.state & plat::drawstate::Selected;
    const ButtonFace current = pressed ? ButtonFace::Pressed : ButtonFace::Raised;
    if (request.action == plat::drawaction::DrawEntire) return current;
    if (request.action == plat::drawaction::Select && focus) return current;
    return ButtonFace::None;
}

void DrawButtonFace(plat::DeviceContext& dc, const plat::Rect& r, ButtonFace face) {
    if (face == ButtonFace::None) return;
    {
        plat::PenGuard pen(dc, plat::stock::BlackPen);
        plat::BrushGuard brush(dc, plat::stock::LightGrayBrush);
        dc.rectangle(r.left, r.top, r.right, r.bottom);
    }
    if (face == ButtonFace::Raised) {
        DrawRaisedEdges(dc, r.left, r.top, r.right, r.bottom);
    } else {
        DrawPressedShadow(dc, r.left, r.top, r.right, r.bottom);
    }
}

} // namespace tjr
