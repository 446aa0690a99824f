#include "memorized/MemorizedList.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/ProgramDialog.h"
#include "memorized/DeleteMemorized.h"
#include "memorized/MemorizedEditor.h"
#include "memorized/MemorizedLines.h"
#include "platform/api/Dialog.h"
#include "platform/api/ListBox.h"
#include "platform/api/Window.h"
#include "resources/MemorizedDialogs.h"
#include "state/AccountData.h"
#include "state/Permissions.h"
#include "state/ProgramState.h"
#include "store/Limits.h"

namespace tjr {

namespace {

using namespace memorizedlist;

constexpr int kListHelpTopic = 30;
constexpr int kListChars = 65; // the longest line; the box gets one cell more

constexpr int kChangeButtons[] = {kEdit, kDelete, kAddDeposit, kAddWithdrawal};

// The list box takes its 66 fixed-pitch cells and its scroll bar, centred where the template put it;
// the header moves with it so that its titles stand over the columns: the box draws its lines a
// border and a small margin in from its left edge.
void LayOutListAndHeader(plat::Wnd dialog) {
    FitControlToText(kList, FitAlignment::CentredBesideScrollBar, kListChars, 0);
    const plat::Rect list = GetControlRect(kList);
    const plat::Rect header = GetControlRect(kHeader);
    const int left = list.left + program.metrics.fixedMaxCharWidth / 2 - 1;
    plat::MoveWindow(plat::GetControl(dialog, kHeader),
                     plat::Rect::fromSize(left, header.top, header.width(), header.height()), true);
    SetFixedFont(kHeader);
}

// The 1-based selected line, 0 when none is.
int SelectedLine(plat::Wnd dialog) {
    return plat::ListGetCurSel(dialog, kList) + 1;
}

void Open(plat::Wnd dialog) {
    LayOutListAndHeader(dialog);
    FillMemorizedList();
    if (MayUpdate()) return;
    // Viewing only: nothing that changes the list is offered.
    for (int id : kChangeButtons)
        plat::ShowWindow(plat::GetControl(dialog, id), plat::Show::Hide);
}

void Add(int mode) {
    program.entryDialogMode = mode;
    EditMemorized();
    EnableControl(kDelete);
    EnableControl(kEdit);
    FillMemorizedList();
}

void Edit() {
    program.entryDialogMode = kEditEntry;
    EditMemorized();
    FillMemorizedList();
}

void Delete() {
    DeleteMemorized();
    EnableControl(kAddDeposit);
    EnableControl(kAddWithdrawal);
    FillMemorizedList();
}

void Close(plat::Wnd dialog) {
    RemoveHelpHook();
    plat::EndDialog(dialog, kExit);
}

// Every action starts from the line the user selected last; Edit and Delete need one.
void HandleCommand(plat::Wnd dialog, int command) {
    program.memorizedSelection = SelectedLine(dialog);
    const bool selected = program.memorizedSelection > 0;
    switch (command) {
    case kExit:
    case plat::dialogid::Cancel: // Escape or the system menu's Close
        Close(dialog);
        break;
    case kAddDeposit:
        Add(kNewDeposit);
        break;
    case kAddWithdrawal:
        Add(kNewWithdrawal);
        break;
    case kEdit:
        if (selected) Edit();
        break;
    case kDelete:
        if (selected) Delete();
        break;
    }
}

bool ListProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
    if (id == plat::msg::InitDialog) {
        Open(dialog);
        return false;
    }
    if (id != plat::msg::Command) return false;
    const int command = int(plat::LowWord(p1));
    const int code = int(plat::HighWord(p1));
    if (command == kList) {
        if (code == plat::notify::DoubleClicked && MayUpdate()) HandleCommand(dialog, kEdit);
        return true;
    }
    if (code != plat::notify::Clicked) return false;
    HandleCommand(dialog, command);
    return true;
}

} // namespace

void FillMemorizedList() {
    const plat::Wnd dialog = CurrentWindow();
    const plat::Wnd list = plat::GetControl(dialog, kList);
    plat::SendMessage(list, plat::msg::SetRedraw, 0, 0);
    plat::ListResetContent(dialog, kList);
    for (int slot = 1; slot <= workingCopy.memorizedCount; ++slot)
        plat::ListAddString(dialog, kList, MemorizedLine(workingCopy.memorizedEntry(slot)));
    plat::SendMessage(list, plat::msg::SetRedraw, 1, 0);
    if (workingCopy.memorizedCount > 0) plat::ListSetCurSel(dialog, kList, program.memorizedSelection - 1);
    if (workingCopy.memorizedCount == 0) {
        DisableControl(kEdit);
        DisableControl(kDelete);
    }
    if (workingCopy.memorizedCount >= kMaxMemorized) {
        DisableControl(kAddDeposit);
        DisableControl(kAddWithdrawal);
    }
}

void ShowMemorizedList() {
    RunProgramDialog(MemorizedListTemplate(), program.mainWindow, kListHelpTopic, ListProc);
}

} // namespace tjr
