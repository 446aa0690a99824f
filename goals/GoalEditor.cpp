#include "goals/GoalEditor.h"

#include "accessories/Calculator.h"
#include "accessories/Calendar.h"
#include "common/AmountField.h"
#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/MessageBoxes.h"
#include "common/ProgramDialog.h"
#include "entry/AccessoryButtons.h"
#include "entry/DateSpinner.h"
#include "entry/EntryFields.h"
#include "entry/LowerBand.h"
#include "goals/GoalOrder.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "resources/RegisterDialogs.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "store/AccountData.h"
#include "store/Limits.h"
#include "values/AmountText.h"

#include <string>

namespace tjr {

namespace {

using namespace depositwithdraw;

constexpr int kGoalEditorHelpTopic = 33;
constexpr int kDescriptionUsed = 19;

bool Editing() {
    return program.entryDialogMode == kEditEntry;
}

// The goal an edit changes; none (0) for a new goal.
int EditedSlot() {
    return Editing() ? program.goalSelection : 0;
}

const GoalEntry& EditedGoal() {
    return workingCopy.goal(program.goalSelection);
}

void HideControl(plat::Wnd dialog, int id) {
    plat::ShowWindow(plat::GetControl(dialog, id), plat::Show::Hide);
}

// The template's icons stay hidden and its caption "Deposit" is replaced.
void Open(plat::Wnd dialog) {
    plat::SetWindowText(dialog, Editing() ? "Edit Goal" : "Add Goal");
    HideControl(dialog, kRecallButton);
    FitControlToText(kDescriptionField, FitAlignment::LeftKept, kDescriptionLength, 1);
    FitControlToText(kAmountField, FitAlignment::LeftKept, int(kAmountFieldLength), 1);
    LimitEntryFields(dialog);
    SetUpDateSpinner();
    program.spinnerDate = Editing() ? EditedGoal().date : program.today;
    ShowSpinnerDate();
    if (Editing()) {
        plat::SetControlText(dialog, kDescriptionField, DescriptionFieldText(EditedGoal().description));
        plat::SetControlText(dialog, kAmountField, AmountFieldText(EditedGoal().amount));
    }
    CreateAccessoryButtons(dialog, false);
    HideControl(dialog, kToolPlaceholder);
}

// The goal the fields describe, checked in the order the user is told of its faults: a blank
// description (15), one that another goal has (19), then the amount's own messages. Each refusal
// leaves the focus on the field at fault with its text selected.
bool ReadGoal(plat::Wnd dialog, GoalEntry& goal) {
    const std::string description = ReadFieldText(dialog, kDescriptionField, kDescriptionLength);
    const std::string amount = ReadFieldText(dialog, kAmountField, kAmountFieldLength);
    if (IsBlankField(description.c_str())) {
        FocusAndSelectField(dialog, kDescriptionField);
        return false;
    }
    goal.description = PaddedDescription(description);
    if (GoalDescriptionTaken(workingCopy, goal.description, EditedSlot())) {
        ShowError(kDescriptionUsed);
        FocusAndSelectField(dialog, kDescriptionField);
        return false;
    }
    Amount cents = 0;
    if (!ParseAmount(amount.c_str(), false, kLargestAmountUnits, cents)) {
        FocusAndSelectField(dialog, kAmountField);
        return false;
    }
    goal.amount = cents;
    goal.date = program.spinnerDate;
    return true;
}

void Accept(plat::Wnd dialog) {
    GoalEntry goal{};
    if (!ReadGoal(dialog, goal)) return;
    program.goalSelection = StoreGoal(workingCopy, goal, EditedSlot());
    SaveConfirmedChange();
    RemoveHelpHook();
    plat::EndDialog(dialog, plat::dialogid::Ok);
}

// The calendar is a dialog of its own with its own help topic; the editor is repainted where it lay.
void OpenCalendar(plat::Wnd dialog) {
    plat::SetFocus(plat::GetControl(dialog, kDescriptionField));
    RunNested(dialog, ShowCalendar);
    plat::InvalidateRect(dialog, nullptr, false);
}

void OpenCalculator(plat::Wnd dialog) {
    plat::SetFocus(plat::GetControl(dialog, kAmountField));
    StartCalculator();
}

void HandleCommand(plat::Wnd dialog, int command) {
    switch (command) {
    case plat::dialogid::Ok:
        Accept(dialog);
        break;
    case plat::dialogid::Cancel:
        RemoveHelpHook();
        plat::EndDialog(dialog, plat::dialogid::Cancel);
        break;
    case kCalendarButtonId:
        OpenCalendar(dialog);
        break;
    case kCalculatorButtonId:
        OpenCalculator(dialog);
        break;
    }
}

bool GoalEditorProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    HandleDateSpinner(dialog, id, p1, p2);
    switch (id) {
    case plat::msg::InitDialog:
        // The dialog manager then focuses the first tab stop, the description.
        Open(dialog);
        return false;
    case plat::msg::DrawItem:
        DrawAccessoryButton(dialog, false, *reinterpret_cast<const plat::DrawItemInfo*>(p2));
        return true;
    case plat::msg::EraseBackground:
        RepaintBandAfterErase(dialog);
        return false;
    case plat::msg::Paint:
        PaintLowerBand(dialog);
        return true;
    case plat::msg::Command:
        if (plat::HighWord(p1) != plat::notify::Clicked) return false;
        HandleCommand(dialog, int(plat::LowWord(p1)));
        return true;
    default:
        return false;
    }
}

} // namespace

bool EditGoal() {
    return RunOkCancelDialog(DepositWithdrawTemplate(), CurrentWindow(), kGoalEditorHelpTopic,
                             GoalEditorProc) == DialogResult::Ok;
}

} // namespace tjr
