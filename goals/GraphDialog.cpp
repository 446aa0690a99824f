#include "goals/GraphDialog.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/ProgramDialog.h"
#include "goals/SavingsGraph.h"
#include "goals/WeeklyProjection.h"
#include "platform/api/Dialog.h"
#include "platform/api/ListBox.h"
#include "platform/api/Window.h"
#include "resources/GraphDialogs.h"
#include "state/AccountData.h"
#include "state/DateInEffect.h"
#include "state/ProgramState.h"
#include "values/AmountText.h"
#include "values/DateText.h"

#include <string>
#include <vector>

namespace tjr {

namespace {

using namespace graph;

constexpr int kGraphHelpTopic = 34;
// A week's line is a 9-character date and a 10-character amount; the list is fitted to 20 cells, one more
// than the characters it is given.
constexpr int kLineChars = 19;

std::string WeekLine(int week) {
    const ShortDate date = WeekDate(program.today, week);
    return FormatDate(date.month, date.day, date.year) +
           FormatAmount(program.weeklyProjection[std::size_t(week)]);
}

void FillWeekList(plat::Wnd dialog) {
    // Redrawing is off while the lines go in, so the list doesn't repaint for each one.
    plat::SendControlMessage(dialog, kList, plat::msg::SetRedraw, 0);
    for (int w = 0; w < kProjectionWeeks; ++w)
        plat::ListAddString(dialog, kList, WeekLine(w));
    plat::SendControlMessage(dialog, kList, plat::msg::SetRedraw, 1);
    plat::ListSetCurSel(dialog, kList, 0);
}

GraphLayout OpeningLayout() {
    GraphLayout layout;
    layout.monochrome = false;
    // 0 means that no scale is chosen yet; the first draw replaces it with the index that suits
    // the bars.
    layout.scaleIndex = 0;
    layout.barCount = kProjectionWeeks;
    layout.bars = program.weeklyProjection;
    layout.firstDate = program.today;
    layout.charWidth = program.metrics.fixedCharWidth;
    layout.lineHeight = program.metrics.fixedLineHeight;
    return layout;
}

void Open(plat::Wnd dialog) {
    plat::SetWindowText(dialog, workingCopy.name.view());
    FitControlToText(kList, FitAlignment::LeftKept, kLineChars, 0);
    FillWeekList(dialog);
    plat::ShowWindow(plat::GetControl(dialog, kDrawingArea), plat::Show::Hide);
    plat::ShowWindow(plat::GetControl(dialog, kList), plat::Show::Hide);
}

void Draw(plat::DeviceContext& dc, GraphLayout& layout) {
    dc.selectFont(plat::StockFont::SystemFixed);
    layout.dc = &dc;
    DrawSavingsGraph(layout);
    // The context belongs to the caller and ends with it, so the layout, which lives longer, must
    // not keep the pointer.
    layout.dc = nullptr;
}

// The parts of each rectangle outside `hole`.
std::vector<plat::Rect> Without(const std::vector<plat::Rect>& pieces, const plat::Rect& hole) {
    std::vector<plat::Rect> left;
    for (const plat::Rect& r : pieces) {
        const plat::Rect common = r.intersected(hole);
        if (common.isEmpty()) {
            left.push_back(r);
            continue;
        }
        // The strips above and below take the full width, those at the sides only the common
        // height, so no two overlap. Taking 20, 30, 60, 80 out of 0, 0, 100, 100 leaves 0, 0, 100,
        // 30, then 0, 80, 100, 100, then 0, 30, 20, 80 and 60, 30, 100, 80.
        for (const plat::Rect& part : {plat::Rect{r.left, r.top, r.right, common.top},
                                       plat::Rect{r.left, common.bottom, r.right, r.bottom},
                                       plat::Rect{r.left, common.top, common.left, common.bottom},
                                       plat::Rect{common.right, common.top, r.right, common.bottom}})
            if (!part.isEmpty()) left.push_back(part);
    }
    return left;
}

// The light-grey background: the whole dialog but what is drawn over it at once, the plot's white
// inside and the list, which fills its own place (a button leaves its corners to the dialog).
void FillBackground(plat::Wnd dialog, plat::DeviceContext& dc, const GraphLayout& layout) {
    const plat::Rect whole = plat::GetWindowRect(dialog);
    std::vector<plat::Rect> pieces = {plat::Rect::fromSize(0, 0, whole.width(), whole.height())};
    // The hole leaves out the plot's one-pixel frame, which is filled here and then drawn over by
    // the graph.
    pieces = Without(pieces, plat::Rect{layout.left + 1, layout.top + 1, layout.right, layout.bottom});
    if (plat::IsWindowVisible(plat::GetControl(dialog, kList)))
        pieces = Without(pieces, GetControlRect(kList));
    for (const plat::Rect& piece : pieces)
        dc.fillRect(piece, plat::stock::LightGrayBrush);
}

// Whatever covered the dialog, the controls in the painted area draw themselves again after it.
void RepaintControlsIn(plat::Wnd dialog, const plat::Rect& painted) {
    for (plat::Wnd control : plat::GetChildren(dialog)) {
        if (!plat::IsWindowVisible(control)) continue;
        const plat::Rect place = GetControlRect(plat::GetControlId(control));
        if (!place.intersected(painted).isEmpty()) plat::InvalidateRect(control, nullptr, true);
    }
}

void Paint(plat::Wnd dialog, GraphLayout& layout) {
    plat::PaintDC dc(dialog);
    const plat::Rect area = plat::GetWindowRect(plat::GetControl(dialog, kDrawingArea));
    // Eight cells at the left hold a seven-character amount label and a gap of one before the
    // plot.
    layout.left = 8 * layout.charWidth;
    // Set afresh at each paint, because the fitting below may have moved it in.
    layout.right = area.width();
    layout.top = layout.lineHeight;
    // Two lines stay free for the month band and its ticks: with a line height of 16 the band
    // takes 22 pixels and January's tick 4 more, 26 of the 32.
    layout.bottom = area.height() - 2 * layout.lineHeight;
    // Must come before the background, whose hole follows the final right edge.
    FitPlotToBars(layout);
    FillBackground(dialog, dc, layout);
    Draw(dc, layout);
    RepaintControlsIn(dialog, dc.paintRect());
    plat::ShowWindow(plat::GetControl(dialog, kList), plat::Show::Normal);
}

// The graph alone, on the scale just changed.
void Redraw(plat::Wnd dialog, GraphLayout& layout) {
    // No background is filled here: the graph's own white rectangle covers the old bars.
    plat::ClientDC dc(dialog);
    Draw(dc, layout);
}

// Bigger steps the scale down, Smaller up, within 1..13; at the end they only beep. Before the first
// paint has chosen the scale they start from the one it would choose, and that paint shows the step.
void StepScale(plat::Wnd dialog, GraphLayout& layout, int step) {
    const bool drawn = layout.scaleIndex != 0;
    const int from = drawn ? layout.scaleIndex : ChosenScaleIndex(layout);
    const int to = from + step;
    // Index 0 has to be refused for another reason too: it would read as no scale chosen.
    if (to < 1 || to > kLargestScaleIndex) {
        layout.scaleIndex = std::uint8_t(from);
        plat::Beep();
        return;
    }
    layout.scaleIndex = std::uint8_t(to);
    if (drawn) Redraw(dialog, layout);
}

bool GraphProc(GraphLayout& layout, plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1) {
    switch (id) {
    case plat::msg::InitDialog:
        Open(dialog);
        return false;
    case plat::msg::EraseBackground:
        return true; // the paint covers every pixel
    case plat::msg::Paint:
        Paint(dialog, layout);
        return true;
    case plat::msg::Command:
        break;
    default:
        return false;
    }
    switch (int(plat::LowWord(p1))) {
    case kBigger:
        StepScale(dialog, layout, -1);
        return true;
    case kSmaller:
        StepScale(dialog, layout, +1);
        return true;
    case kOk:
    case plat::dialogid::Cancel:
        plat::EndDialog(dialog, plat::dialogid::Ok);
        return true;
    default:
        return true; // selecting a line of the list does nothing
    }
}

} // namespace

void ShowGraph() {
    ComputeWeeklyProjection();
    // The procedure holds a reference to this local, which is valid because the dialog is modal
    // and ends before this function returns.
    GraphLayout layout = OpeningLayout();
    RunProgramDialog(GraphTemplate(), CurrentWindow(), kGraphHelpTopic,
                     [&layout](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                         return GraphProc(layout, dialog, id, p1);
                     });
}

} // namespace tjr
