// The register screen's picture: the grid with its 3-D edges and alternating row fills, the header and
// the supervisor's key drawn in the paint bracket; the entries' texts, the balance box and the selection
// mark drawn straight into the window afterwards, over whatever was invalid.
#include "common/DrawLine.h"
#include "platform/api/Resources.h"
#include "platform/api/Window.h"
#include "registerview/RegisterView.h"
#include "state/AccountData.h"
#include "state/DateInEffect.h"
#include "state/ProgramState.h"
#include "values/AmountText.h"
#include "values/DateText.h"
#include "values/TrimSpaces.h"

#include <string>

namespace tjr {

namespace {

constexpr plat::Color kNegativeColor = plat::Rgb(128, 0, 0);
constexpr std::string_view kHeader = "   Date          Description         Withdraw  Deposit    Balance";

// Steps 1 to 5: the outer frame, the line under the header, the row separators and the horizontal
// edges that make the header band look raised.
void PaintHorizontalLines(plat::DeviceContext& dc) {
    const RegisterLayout& g = program.registerLayout;
    const int s = program.metrics.scrollBarWidth;
    const int n = g.lineCount;
    const auto& y = g.lineY;
    {
        plat::PenGuard pen(dc, plat::stock::BlackPen);
        plat::BrushGuard brush(dc, plat::stock::HollowBrush);
        dc.rectangle(g.gridLeft, y[1], g.gridRight + s, y[n] + 1);
        DrawLine(dc, g.gridLeft, y[2], g.gridRight, y[2]);
    }
    {
        plat::PenGuard pen(dc, program.drawing.gridPen);
        for (int k = 3; k <= n - 1; ++k)
            DrawLine(dc, g.gridLeft, y[k], g.gridRight, y[k]);
        DrawLine(dc, g.gridLeft + 1, y[2] - 1, g.gridRight + s - 1, y[2] - 1);
        DrawLine(dc, g.gridLeft + 1, y[2] - 2, g.gridRight + s - 1, y[2] - 2);
        DrawLine(dc, g.gridLeft, y[1] - 1, g.gridRight + s, y[1] - 1);
    }
    plat::PenGuard pen(dc, plat::stock::WhitePen);
    DrawLine(dc, g.gridLeft + 1, y[1] + 1, g.gridRight + s - 1, y[1] + 1);
    DrawLine(dc, g.gridLeft, y[n] + 1, g.gridRight + s + 1, y[n] + 1);
}

// Step 6: the rows' fills, white and the row colour by turns.
void PaintRowFills(plat::DeviceContext& dc) {
    const RegisterLayout& g = program.registerLayout;
    plat::PenGuard pen(dc, plat::stock::NullPen);
    for (int k = 2; k <= g.lineCount - 1; ++k) {
        plat::BrushGuard brush(dc, k % 2 == 0 ? plat::stock::WhiteBrush : program.registerColors.rowBrush);
        dc.rectangle(g.gridLeft + 1, g.lineY[k] + 1, g.gridRight, g.lineY[k + 1] + 1);
    }
}

// Steps 7 to 9: the column lines and the vertical edges.
void PaintVerticalLines(plat::DeviceContext& dc) {
    const RegisterLayout& g = program.registerLayout;
    const int s = program.metrics.scrollBarWidth;
    const auto& y = g.lineY;
    const int bottom = y[g.lineCount];
    {
        plat::PenGuard pen(dc, program.drawing.gridPen);
        for (int x : {g.descriptionX, g.withdrawX, g.depositX, g.balanceX, g.gridRight})
            DrawLine(dc, x, y[1], x, bottom);
        DrawLine(dc, g.gridRight + s - 2, y[1] + 2, g.gridRight + s - 2, y[2] - 1);
        DrawLine(dc, g.gridRight + s - 3, y[1] + 2, g.gridRight + s - 3, y[2] - 1);
        DrawLine(dc, g.gridLeft - 1, y[1] - 1, g.gridLeft - 1, bottom + 2);
    }
    plat::PenGuard pen(dc, plat::stock::WhitePen);
    DrawLine(dc, g.gridLeft + 1, y[1] + 2, g.gridLeft + 1, y[2] - 1);
    DrawLine(dc, g.gridRight + s + 1, y[1] - 1, g.gridRight + s + 1, bottom + 2);
}

// Steps 10 and 11: the header's text and, in supervisor mode, the key.
void PaintHeaderAndKey(plat::DeviceContext& dc) {
    const RegisterLayout& g = program.registerLayout;
    const ScreenMetrics& m = program.metrics;
    dc.selectFont(plat::StockFont::SystemFixed);
    dc.setBackgroundMode(plat::BackgroundMode::Transparent);
    dc.setTextColor(plat::colors::Black);
    dc.setTextAlign(plat::TextAlign::Left);
    dc.textOut(g.gridLeft + m.fixedCharWidth / 2, g.lineY[2] - 4 - m.fixedLineHeight, kHeader);
    if (!program.supervisorMode) return;
    plat::Bitmap key = plat::LoadBitmap("KEY");
    if (key.isNull()) return;
    plat::MemoryDC memory(key);
    plat::Point at = m.keyPosition();
    dc.bitBlt(at.x, at.y, 64, 24, memory, 0, 0);
}

// One entry's texts on screen row r, each exactly as many cells wide as its column gives it.
void PaintEntryRow(plat::DeviceContext& dc, int r, int j) {
    const RegisterLayout& g = program.registerLayout;
    const ScreenMetrics& m = program.metrics;
    const RegisterEntry& e = workingCopy.entry(j);
    const int top = g.lineY[r + 2] - 2 - m.fixedLineHeight;
    const int inset = m.fixedCharWidth / 2;
    dc.setBackgroundColor(r % 2 == 1 ? plat::colors::White : program.registerColors.rowTextBackground);
    dc.setTextColor(plat::colors::Black);
    dc.textOut(g.gridLeft + inset, top, FormatDate(e.date.month, e.date.day, e.date.year).substr(0, 9));
    dc.textOut(g.descriptionX + inset, top, e.description.padded());
    const std::string amount = FormatAmount(Amount(e.amount)).substr(1, 9);
    const std::string blank(9, ' ');
    const bool deposit = e.kind == kDeposit;
    dc.textOut(g.withdrawX + inset, top, deposit ? blank : amount);
    dc.textOut(g.depositX + inset, top, deposit ? amount : blank);
    const Amount balance = program.runningBalances[std::size_t(j)];
    dc.setTextColor(balance < 0 ? kNegativeColor : plat::colors::Black);
    dc.textOut(g.balanceX + inset, top, FormatAmount(balance).substr(0, 10));
}

} // namespace

void PaintRegister() {
    {
        plat::PaintDC dc(program.mainWindow);
        PaintHorizontalLines(dc);
        PaintRowFills(dc);
        PaintVerticalLines(dc);
        PaintHeaderAndKey(dc);
    }
    PaintRegisterRows();
    PaintBalanceBox();
    MarkSelection(true);
}

void PaintRegisterRows() {
    if (workingCopy.entryCount == 0) return;
    {
        plat::ClientDC dc(program.mainWindow);
        dc.selectFont(plat::StockFont::SystemFixed);
        dc.setBackgroundMode(plat::BackgroundMode::Opaque);
        dc.setTextAlign(plat::TextAlign::Left);
        const int rows = program.registerLayout.rowsPerPage;
        for (int r = 1, j = program.topRow; r <= rows && j <= workingCopy.entryCount; ++r, ++j)
            PaintEntryRow(dc, r, j);
    }
    UpdateRegisterScrollBar();
}

void PaintBalanceBox() {
    const RegisterLayout& g = program.registerLayout;
    const ScreenMetrics& m = program.metrics;
    const int lh = m.sysLineHeight;
    const int b = 71 * m.sysCharWidth;
    const int w = m.clientWidth() - 73 * m.sysCharWidth;
    plat::ClientDC dc(program.mainWindow);
    {
        plat::PenGuard pen(dc, plat::stock::BlackPen);
        plat::BrushGuard brush(dc, plat::stock::WhiteBrush);
        dc.rectangle(b, g.toolbarTop + (3 * lh) / 2, b + w, g.toolbarTop + 3 * lh);
    }
    dc.setBackgroundMode(plat::BackgroundMode::Transparent);
    dc.selectFont(plat::StockFont::SystemFixed);
    dc.setTextAlign(plat::TextAlign::Center);
    dc.setTextColor(plat::colors::Black);
    dc.textOut(b + w / 2, g.toolbarTop + lh / 4, "Balance");
    const Amount balance = Amount(workingCopy.currentBalance);
    dc.setTextColor(balance < 0 ? kNegativeColor : plat::colors::Black);
    dc.textOut(b + w / 2, g.toolbarTop + (7 * lh) / 4, TrimSpaces(FormatAmount(balance)));
}

} // namespace tjr
