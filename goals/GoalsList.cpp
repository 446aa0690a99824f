#include "goals/GoalsList.h"

#include "common/DialogPlumbing.h"
#include "common/ProgramDialog.h"
#include "goals/GoalDeletion.h"
#include "goals/GoalEditor.h"
#include "goals/GoalLines.h"
#include "goals/GraphDialog.h"
#include "platform/api/Dialog.h"
#include "platform/api/ListBox.h"
#include "platform/api/Window.h"
#include "resources/GoalsDialogs.h"
#include "state/AccountData.h"
#include "state/Permissions.h"
#include "state/ProgramState.h"
#include "store/Limits.h"

namespace tjr {

namespace {

using namespace goalslist;

constexpr int kGoalsHelpTopic = 32;
// A line holds 45 characters; the list is one cell wider.
constexpr int kLineLength = 45;

void EnableIf(int id, bool enabled) {
    enabled ? EnableControl(id) : DisableControl(id);
}

void HideControl(plat::Wnd dialog, int id) {
    plat::ShowWindow(plat::GetControl(dialog, id), plat::Show::Hide);
}

// The selected line, 1-based; 0 when none is.
int SelectedLine(plat::Wnd dialog) {
    return plat::ListGetCurSel(dialog, kList) + 1;
}

// The lines of the working copy's goals, goalSelection selected, and the buttons that the number of
// goals allows.
void FillGoalsList(plat::Wnd dialog) {
    plat::SendControlMessage(dialog, kList, plat::msg::SetRedraw, 0);
    plat::ListResetContent(dialog, kList);
    for (int g = 1; g <= workingCopy.goalCount; ++g)
        plat::ListAddString(dialog, kList, GoalLine(workingCopy.goal(g)));
    plat::SendControlMessage(dialog, kList, plat::msg::SetRedraw, 1);
    const bool any = workingCopy.goalCount > 0;
    if (any) plat::ListSetCurSel(dialog, kList, program.goalSelection - 1);
    EnableIf(kEdit, any);
    EnableIf(kDelete, any);
    EnableIf(kAddGoal, workingCopy.goalCount < kMaxGoals);
}

// The header's columns stand over the lines: its left edge half a cell (less a pixel) inside the list's.
void PlaceHeader(plat::Wnd dialog) {
    const plat::Rect list = GetControlRect(kList);
    const plat::Rect header = GetControlRect(kHeader);
    const int left = list.left + program.metrics.fixedMaxCharWidth / 2 - 1;
    plat::MoveWindow(plat::GetControl(dialog, kHeader),
                     plat::Rect::fromSize(left, header.top, header.width(), header.height()), true);
    SetFixedFont(kHeader);
}

void Open(plat::Wnd dialog) {
    FitControlToText(kList, FitAlignment::CentredBesideScrollBar, kLineLength, 0);
    PlaceHeader(dialog);
    FillGoalsList(dialog);
    if (MayUpdate()) return;
    for (int id : {kEdit, kDelete, kAddGoal})
        HideControl(dialog, id);
}

void AddGoal(plat::Wnd dialog) {
    program.entryDialogMode = kNewDeposit;
    EditGoal();
    FillGoalsList(dialog);
}

void EditSelectedGoal(plat::Wnd dialog) {
    if (program.goalSelection == 0) return;
    program.entryDialogMode = kEditEntry;
    EditGoal();
    FillGoalsList(dialog);
}

void DeleteSelectedGoal(plat::Wnd dialog) {
    if (program.goalSelection == 0) return;
    DeleteGoal();
    FillGoalsList(dialog);
}

// The graph is a dialog of its own with its own help topic.
void OpenGraph(plat::Wnd dialog) {
    RunNested(dialog, ShowGraph);
}

void Close(plat::Wnd dialog) {
    RemoveHelpHook();
    plat::EndDialog(dialog, kExit);
}

// Every action starts from the line the user selected last.
void HandleCommand(plat::Wnd dialog, int command) {
    program.goalSelection = SelectedLine(dialog);
    switch (command) {
    case kExit:
    case plat::dialogid::Cancel: // Escape, or Close on the system menu
        Close(dialog);
        break;
    case kAddGoal:
        AddGoal(dialog);
        break;
    case kEdit:
        EditSelectedGoal(dialog);
        break;
    case kDelete:
        DeleteSelectedGoal(dialog);
        break;
    case kGraph:
        OpenGraph(dialog);
        break;
    }
}

// A double click on a line is Edit for a user who may change the account; the list's other
// notifications change nothing.
void HandleListNotice(plat::Wnd dialog, int notice) {
    if (notice == plat::notify::DoubleClicked && MayUpdate()) HandleCommand(dialog, kEdit);
}

bool GoalsListProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
    if (id == plat::msg::InitDialog) {
        Open(dialog);
        return false;
    }
    if (id != plat::msg::Command) return false;
    const int command = int(plat::LowWord(p1));
    const int notice = int(plat::HighWord(p1));
    if (command == kList) {
        HandleListNotice(dialog, notice);
    } else if (notice == plat::notify::Clicked) {
        HandleCommand(dialog, command);
    }
    return true;
}

} // namespace

void ShowGoalsList() {
    RunProgramDialog(GoalsListTemplate(), program.mainWindow, kGoalsHelpTopic, GoalsListProc);
}

} // namespace tjr
