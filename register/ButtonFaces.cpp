/*
 * Decides how a button that its owner draws should look, and paints it. FaceFor turns a draw
 * request into a face, and DrawButtonFace paints a black-framed gray box and lays the raised or
 * pressed edges over it, so the box has to come first.
 */
#include "register/ButtonFaces.h"

#include "shell/ProgramState.h"

namespace tjr {

namespace {

void Line(plat::DeviceContext& dc, int x1, int y1, int x2, int y2) {
    dc.moveTo(x1, y1);
    dc.lineTo(x2, y2);
}

// The grid-pen lines come second so that they win where they cross the white ones, as at (r - 2, t
// + 2).
void DrawRaisedEdges(plat::DeviceContext& dc, int l, int t, int r, int b) {
    {
        plat::PenGuard pen(dc, plat::stock::WhitePen);
        Line(dc, l + 1, t + 1, r - 1, t + 1);
        Line(dc, l + 1, t + 2, r - 1, t + 2);
        Line(dc, l + 1, t + 3, l + 1, b - 1);
        Line(dc, l + 2, t + 3, l + 2, b - 2);
    }
    plat::PenGuard pen(dc, program.drawing.gridPen);
    Line(dc, l + 2, b - 2, r - 1, b - 2);
    Line(dc, l + 3, b - 3, r - 1, b - 3);
    Line(dc, r - 2, t + 2, r - 2, b - 1);
    Line(dc, r - 3, t + 3, r - 3, b - 2);
}

void DrawPressedShadow(plat::DeviceContext& dc, int l, int t, int r, int b) {
    plat::PenGuard pen(dc, program.drawing.gridPen);
    Line(dc, l + 1, t + 1, r - 1, t + 1);
    Line(dc, l + 1, t + 3, l + 1, b - 1);
}

} // namespace

// A full draw gives a face only without focus and press; a Select request gives one only with
// focus. A full draw of a focused button therefore yields None, and DrawButtonFace paints nothing.
ButtonFace FaceFor(const plat::DrawItemInfo& request) {
    const bool focus = request.state & plat::drawstate::Focus;
    const bool pressed = request.state & plat::drawstate::Selected;
    if (request.action == plat::drawaction::DrawEntire && !focus && !pressed) return ButtonFace::Raised;
    if (request.action == plat::drawaction::Select && focus)
        return pressed ? ButtonFace::Pressed : ButtonFace::Raised;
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
