// The register view: its geometry (RegisterLayout, in the program's state) computed once at start-up,
// the running balances of the current account, the view state (top and selected entry), the painting
// of the grid, its rows and the balance box, and the scroll bar, keys and mouse turned into view changes.
// Everything draws straight into the main window.
#pragma once

#include <cstdint>

namespace tjr {

void ComputeRegisterLayout();
// Fills the running balances from the current account's slot, reloads the working copy from the slot
// and sets its currentBalance.
void RecomputeBalances();
// Balances recomputed and a fresh view: the latest entry not after today selected on the last screen
// row (entry 1 when all lie ahead), and the memorized and goals lists back on their first lines.
void ResetRegisterView();

// The main window's paint in register mode: the grid, then the rows, the balance box and the mark.
void PaintRegister();
// The texts of the visible entries, then the scroll bar; nothing for an empty register.
void PaintRegisterRows();
void PaintBalanceBox();
// Draws (show) or removes the double outline around the selected entry's description.
void MarkSelection(bool show);
// step: -1 or +1; beeps at either end.
void MoveSelection(int step);
void KeepSelectionVisible();
void UpdateRegisterScrollBar();

// The input handlers; code is a plat::scroll:: notification.
void RegisterScroll(int code, int position);
void RegisterKey(int key);
// True when a double click should go on as the Edit command.
bool RegisterClick(int x, int y, bool doubleClick);

} // namespace tjr
