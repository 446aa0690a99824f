#include "admin/AccountColorsDialog.h"

#include "admin/AccountAdminDialog.h"
#include "admin/ColorSwatches.h"
#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/ProgramDialog.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "resources/AdminDialogs.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "state/SharedDrawing.h"
#include "store/Palette.h"

#include <span>

namespace tjr {

namespace {

using namespace accountcolors;

constexpr int kColorsHelpTopic = 25;
// The start-up pen of the system window-background colour, which wipes a mark away.
constexpr std::size_t kWindowColorPen = 12;

// One row of swatches: its frame control, the codes it offers and the code chosen in it.
struct SwatchRow {
    int controlId;
    std::span<const PaletteCode> palette;
    PaletteCode& chosen;
};

void DrawMark(plat::DeviceContext& dc, int controlHeight, int swatch) {
    SwatchMark mark = MarkAround(SwatchRect(controlHeight, swatch));
    dc.rectangle(mark.inner.left, mark.inner.top, mark.inner.right, mark.inner.bottom);
    dc.rectangle(mark.outer.left, mark.outer.top, mark.outer.right, mark.outer.bottom);
}

// Draws every swatch of the row inside its frame control, then the mark around the current choice.
void PaintRow(plat::Wnd dialog, const SwatchRow& row) {
    int height = GetControlRect(row.controlId).height();
    plat::PaintDC dc(plat::GetControl(dialog, row.controlId));
    plat::PenGuard pen(dc, plat::stock::BlackPen);
    for (std::size_t k = 1; k <= row.palette.size(); ++k) {
        plat::BrushGuard brush(dc, PaletteBrush(row.palette[k - 1]));
        plat::Rect r = SwatchRect(height, int(k));
        dc.rectangle(r.left, r.top, r.right, r.bottom);
    }
    plat::BrushGuard hollow(dc, plat::stock::HollowBrush);
    DrawMark(dc, height, MarkedSwatch(row.palette, row.chosen));
}

// A click at `click` (dialog client coordinates) on one of the row's swatches wipes the old mark and
// chooses the swatch; the next paint marks it.
void ClickRow(plat::Wnd dialog, const SwatchRow& row, plat::Point click) {
    plat::Rect frame = GetControlRect(row.controlId);
    int height = frame.height();
    int hit = SwatchAt(height, int(row.palette.size()), {click.x - frame.left, click.y - frame.top});
    if (hit == 0) return;
    {
        plat::ClientDC dc(plat::GetControl(dialog, row.controlId));
        plat::PenGuard pen(dc, program.drawing.pens[kWindowColorPen]);
        plat::BrushGuard hollow(dc, plat::stock::HollowBrush);
        DrawMark(dc, height, MarkedSwatch(row.palette, row.chosen));
    }
    row.chosen = row.palette[std::size_t(hit - 1)];
    plat::InvalidateRect(dialog, nullptr, false);
}

struct ColorChoice {
    PaletteCode row;
    PaletteCode bar;

    SwatchRow rows() { return {kRowSwatches, kRowColors, row}; }
    SwatchRow bars() { return {kBarSwatches, kBarColors, bar}; }
};

bool AccountColorsProc(ColorChoice& choice, plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1,
                       std::intptr_t p2) {
    AccountRecord& account = dataImage.account(program.selectedAccount);
    switch (id) {
    case plat::msg::InitDialog:
        plat::SetWindowText(dialog, account.name.view());
        return false;
    case plat::msg::Paint:
        PaintRow(dialog, choice.rows());
        PaintRow(dialog, choice.bars());
        return false; // the dialog's own painting follows
    case plat::msg::EraseBackground:
        // The fresh background covers the swatches: paint them again over it.
        plat::InvalidateRect(dialog, nullptr, false);
        return false;
    case plat::msg::LButtonDown:
        ClickRow(dialog, choice.rows(), plat::UnpackPoint(p2));
        ClickRow(dialog, choice.bars(), plat::UnpackPoint(p2));
        return true;
    case plat::msg::Command:
        break;
    default:
        return false;
    }
    int command = int(plat::LowWord(p1));
    if (command != plat::dialogid::Ok && command != plat::dialogid::Cancel) return false;
    if (command == plat::dialogid::Ok) {
        account.rowColor = choice.row;
        account.barColor = choice.bar;
        SaveConfirmedChange();
    }
    plat::EndDialog(dialog, command);
    return true;
}

} // namespace

void ShowAccountColors() {
    const AccountRecord& account = dataImage.account(program.selectedAccount);
    ColorChoice choice{account.rowColor, account.barColor};
    RunProgramDialog(AccountColorsTemplate(), CurrentWindow(), kColorsHelpTopic,
                     [&choice](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                         return AccountColorsProc(choice, dialog, id, p1, p2);
                     });
}

} // namespace tjr
