// The register's view state moved by the scroll bar, the keys and the mouse, and the scroll bar kept
// in step with it. Every change that moves the view repaints the rows and the mark.
#include "common/DialogPlumbing.h"
#include "platform/api/Controls.h"
#include "platform/api/Keys.h"
#include "platform/api/Window.h"
#include "registerview/RegisterView.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"

#include <algorithm>

namespace tjr {

namespace {

constexpr int kRegisterHelpTopic = 28;

int Rows() {
    return program.registerLayout.rowsPerPage;
}
int Entries() {
    return workingCopy.entryCount;
}

// The rows repainted and the mark shown at the new selection (the caller removed the old one).
void Redraw() {
    PaintRegisterRows();
    MarkSelection(true);
}

void SetView(int selected, int top) {
    program.selectedRow = std::uint16_t(selected);
    program.topRow = std::uint16_t(top);
}

void LineDown() {
    if (!(Rows() < Entries() && program.topRow <= Entries() - Rows())) return;
    MarkSelection(false);
    const bool onFirstRow = program.selectedRow == program.topRow;
    ++program.topRow;
    if (onFirstRow) program.selectedRow = program.topRow;
    Redraw();
}

void LineUp() {
    if (program.topRow <= 1) return;
    MarkSelection(false);
    const bool onLastRow = program.selectedRow == program.topRow + Rows() - 1;
    --program.topRow;
    if (onLastRow) program.selectedRow = std::uint16_t(program.topRow + Rows() - 1);
    Redraw();
}

void ThumbAt(int position) {
    if (Rows() >= Entries()) return;
    MarkSelection(false);
    const int top = position;
    const int selected = std::clamp<int>(program.selectedRow, top, top + Rows() - 1);
    SetView(selected, top);
    Redraw();
}

void Home() {
    if (Entries() == 0) return;
    MarkSelection(false);
    SetView(1, 1);
    Redraw();
}

void End() {
    if (Entries() == 0) return;
    MarkSelection(false);
    const int selected = Entries();
    SetView(selected, Rows() < selected ? selected - Rows() + 1 : 1);
    Redraw();
}

void PageDown() {
    if (Rows() >= Entries()) return;
    MarkSelection(false);
    const int selected = std::min(program.selectedRow + Rows(), Entries());
    const int top = std::min(std::min(program.topRow + Rows(), Entries()), Entries() - Rows() + 1);
    SetView(selected, top);
    Redraw();
}

void PageUp() {
    if (Rows() >= Entries()) return;
    MarkSelection(false);
    const int selected = program.selectedRow <= Rows() ? 1 : program.selectedRow - Rows();
    const int top = program.topRow <= Rows() ? 1 : program.topRow - Rows();
    SetView(selected, top);
    Redraw();
}

} // namespace

void MoveSelection(int step) {
    const int selected = program.selectedRow;
    if (program.topRow == 0 || (step > 0 && selected == Entries()) || (step < 0 && selected == 1)) {
        plat::Beep();
        return;
    }
    if (step > 0 && selected >= program.topRow + Rows() - 1) {
        SetView(selected + 1, selected + 1 - Rows() + 1);
        Redraw();
    } else if (step < 0 && selected <= program.topRow) {
        SetView(selected - 1, selected - 1);
        Redraw();
    } else {
        MarkSelection(false);
        program.selectedRow = std::uint16_t(selected + step);
        MarkSelection(true);
    }
}

void KeepSelectionVisible() {
    if (program.topRow == 0 || program.selectedRow < program.topRow) program.topRow = program.selectedRow;
    if (program.topRow + Rows() - 1 < program.selectedRow)
        program.topRow = std::uint16_t(program.selectedRow - Rows() + 1);
    if (program.selectedRow > 0 && program.selectedRow <= Rows()) program.topRow = 1;
    UpdateRegisterScrollBar();
}

void UpdateRegisterScrollBar() {
    plat::Wnd bar = program.registerScrollBar;
    if (!bar) return;
    int last = 100;
    int position = 1;
    if (program.topRow != 0) {
        last = Rows() > Entries() ? Entries() : Entries() - Rows() + 1;
        position = program.topRow;
    }
    plat::SendMessage(bar, plat::scrollmsg::SetRange, plat::PackScrollRange(1, last), 0);
    plat::SendMessage(bar, plat::scrollmsg::SetPos, std::uintptr_t(position), 1);
}

void RegisterScroll(int code, int position) {
    if (Entries() == 0) return;
    switch (code) {
    case plat::scroll::LineDown:
        LineDown();
        break;
    case plat::scroll::LineUp:
        LineUp();
        break;
    case plat::scroll::PageDown:
        PageDown();
        break;
    case plat::scroll::PageUp:
        PageUp();
        break;
    case plat::scroll::ThumbPosition:
        ThumbAt(position);
        break;
    default:
        break;
    }
}

void RegisterKey(int key) {
    switch (key) {
    case plat::key::Down:
        MoveSelection(+1);
        break;
    case plat::key::Up:
        MoveSelection(-1);
        break;
    case plat::key::Home:
        Home();
        break;
    case plat::key::End:
        End();
        break;
    case plat::key::PageDown:
        PageDown();
        break;
    case plat::key::PageUp:
        PageUp();
        break;
    case plat::key::F1:
        ShowHelpTopic(kRegisterHelpTopic);
        break;
    default:
        break;
    }
}

bool RegisterClick(int x, int y, bool doubleClick) {
    const RegisterLayout& g = program.registerLayout;
    if (x < g.gridLeft || x > g.gridRight || y < g.lineY[2] || y > g.lineY[g.lineCount]) return false;
    int r = 1;
    while (y > g.lineY[r + 2])
        ++r;
    const int entry = r + program.topRow - 1;
    if (entry > Entries()) return false;
    if (doubleClick) {
        program.selectedRow = std::uint16_t(entry);
        return workingCopy.childMayUpdate == 1 || program.supervisorMode;
    }
    MarkSelection(false);
    program.selectedRow = std::uint16_t(entry);
    MarkSelection(true);
    return false;
}

} // namespace tjr
