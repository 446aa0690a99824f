// The selection mark: a double outline around the selected entry's Description cell, drawn straight
// into the main window, and removed by drawing the row's own colours back over it.
#include "common/DrawLine.h"
#include "platform/api/Window.h"
#include "registerview/RegisterView.h"
#include "state/ProgramState.h"

namespace tjr {

namespace {

// The pen of grid row k (between lineY[k] and lineY[k + 1]): rows alternate white and the row colour.
plat::Pen RowPen(int k) {
    return k % 2 == 0 ? plat::stock::WhitePen : program.registerColors.rowPen;
}

void ShowMark(plat::DeviceContext& dc, int k) {
    const RegisterLayout& g = program.registerLayout;
    const auto& y = g.lineY;
    const int top = k == 2 ? y[k] + 1 : y[k] - 1;
    const int bottom = k == g.rowsPerPage + 1 ? y[k + 1] : y[k + 1] + 2;
    plat::PenGuard pen(dc, program.drawing.gridPen);
    plat::BrushGuard brush(dc, plat::stock::HollowBrush);
    dc.rectangle(g.descriptionX + 1, y[k] + 1, g.withdrawX, y[k + 1]);
    dc.rectangle(g.descriptionX - 1, top, g.withdrawX + 2, bottom);
}

// The outer outline's pieces that lie on a neighbouring row, at height `atY`.
void RemoveOnNeighbour(plat::DeviceContext& dc, int atY) {
    const RegisterLayout& g = program.registerLayout;
    DrawLine(dc, g.descriptionX - 1, atY, g.descriptionX, atY);
    DrawLine(dc, g.descriptionX + 1, atY, g.withdrawX, atY);
    DrawLine(dc, g.withdrawX + 1, atY, g.withdrawX + 2, atY);
}

// Paints the row's colours back; the grid's own lines at descriptionX and withdrawX stay untouched.
void RemoveMark(plat::DeviceContext& dc, int k) {
    const RegisterLayout& g = program.registerLayout;
    const auto& y = g.lineY;
    {
        plat::PenGuard pen(dc, RowPen(k));
        plat::BrushGuard brush(dc, plat::stock::HollowBrush);
        dc.rectangle(g.descriptionX + 1, y[k] + 1, g.withdrawX, y[k + 1]);
        DrawLine(dc, g.descriptionX - 1, y[k] + 1, g.descriptionX - 1, y[k + 1]);
        DrawLine(dc, g.withdrawX + 1, y[k] + 1, g.withdrawX + 1, y[k + 1]);
    }
    plat::PenGuard pen(dc, RowPen(k + 1));
    if (k > 2) RemoveOnNeighbour(dc, y[k] - 1);
    if (k < g.rowsPerPage + 1) RemoveOnNeighbour(dc, y[k + 1] + 1);
}

} // namespace

void MarkSelection(bool show) {
    if (program.topRow == 0) return;
    const int k = program.selectedRow - program.topRow + 2;
    plat::ClientDC dc(program.mainWindow);
    if (show) {
        ShowMark(dc, k);
    } else {
        RemoveMark(dc, k);
    }
}

} // namespace tjr
