#include "register/TransactionDialog.h"

#include "accessories/Calculator.h"
#include "accessories/Calendar.h"
#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/ProgramDialog.h"
#include "entry/AccessoryButtons.h"
#include "entry/DateSpinner.h"
#include "entry/EntryFields.h"
#include "entry/LowerBand.h"
#include "entry/RegisterFullMessage.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "register/RecallList.h"
#include "register/RegisterView.h"
#include "resources/RegisterDialogs.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "store/AccountData.h"
#include "store/EntryPlacement.h"
#include "store/Limits.h"

#include <functional>
#include <string>

namespace tjr {

namespace {

using namespace depositwithdraw;

constexpr int kTransactionHelpTopic = 29;

bool Editing() {
    return program.entryDialogMode == kEditEntry;
}

const RegisterEntry& EditedEntry() {
    return workingCopy.entry(program.selectedRow);
}

void ShowControl(plat::Wnd dialog, int id, bool show) {
    plat::ShowWindow(plat::GetControl(dialog, id), show ? plat::Show::Normal : plat::Show::Hide);
}

void SetCaption(plat::Wnd dialog) {
    if (Editing()) {
        plat::SetWindowText(dialog, "Edit");
    } else if (program.entryDialogMode == kNewWithdrawal) {
        plat::SetWindowText(dialog, "Withdraw");
    }
}

void ShowModeIcon(plat::Wnd dialog) {
    const int icon = Editing()                                   ? kEditIcon
                     : program.entryDialogMode == kNewWithdrawal ? kWithdrawIcon
                                                                 : kDepositIcon;
    ShowControl(dialog, icon, true);
}

void Open(plat::Wnd dialog) {
    SetCaption(dialog);
    FitControlToText(kDescriptionField, FitAlignment::LeftKept, kDescriptionLength, 1);
    FitControlToText(kAmountField, FitAlignment::LeftKept, int(kAmountFieldLength), 1);
    LimitEntryFields(dialog);
    SetUpDateSpinner();
    program.spinnerDate = Editing() ? EditedEntry().date : program.today;
    ShowSpinnerDate();
    program.editedEntryDate = Editing() ? program.spinnerDate : ShortDate{0, 0, 0};
    if (Editing()) {
        plat::SetControlText(dialog, kDescriptionField, DescriptionFieldText(EditedEntry().description));
        plat::SetControlText(dialog, kAmountField, AmountFieldText(EditedEntry().amount));
    }
    CreateAccessoryButtons(dialog, false);
    ShowControl(dialog, kToolPlaceholder, false);
    ShowModeIcon(dialog);
}

// Nested dialogs and boxes come and go around here: the dialog is repainted afterwards where they
// covered it.
void AroundNested(plat::Wnd dialog, const std::function<void()>& nested) {
    RunNested(dialog, nested);
    plat::InvalidateRect(dialog, nullptr, false);
}

void Recall(plat::Wnd dialog) {
    plat::SetFocus(plat::GetControl(dialog, kDescriptionField));
    const std::string typed = ReadFieldText(dialog, kDescriptionField, kDescriptionLength);
    AroundNested(dialog, [&] { RecallMemorized(typed); });
}

void OpenCalendar(plat::Wnd dialog) {
    plat::SetFocus(plat::GetControl(dialog, kDescriptionField));
    AroundNested(dialog, ShowCalendar);
}

void OpenCalculator(plat::Wnd dialog) {
    plat::SetFocus(plat::GetControl(dialog, kAmountField));
    StartCalculator();
}

void RefuseFullRegister(plat::Wnd dialog) {
    ShowRegisterFull(workingCopy.name.view());
    FocusAndSelectField(dialog, kAmountField);
}

EntryToStore EntryFrom(const TypedEntry& typed) {
    EntryToStore store;
    store.entry = RegisterEntry{};
    store.entry.kind = Editing() ? EditedEntry().kind : std::uint8_t(program.entryDialogMode);
    store.entry.date = program.spinnerDate;
    store.entry.description = typed.description;
    store.entry.amount = typed.amount;
    store.editedRow = Editing() ? program.selectedRow : 0;
    store.editedEntryDate = program.editedEntryDate;
    return store;
}

void ShowStoredEntry(int row) {
    MarkSelection(false);
    program.selectedRow = std::uint16_t(row);
    CopyWorkingCopyToSlot(program.currentAccount);
    RecomputeBalances();
    KeepSelectionVisible();
    PaintRegisterRows();
    MarkSelection(true);
    SaveConfirmedChange();
}

void Accept(plat::Wnd dialog) {
    const std::optional<TypedEntry> typed = ReadTypedEntry(dialog);
    if (!typed) return;
    const EntryToStore store = EntryFrom(*typed);
    const std::optional<int> row = StoreRegisterEntry(workingCopy, store);
    if (!row) {
        RefuseFullRegister(dialog);
        return;
    }
    program.entryDialogMode = store.entry.kind;
    ShowStoredEntry(*row);
    RemoveHelpHook();
    plat::EndDialog(dialog, plat::dialogid::Ok);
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
    case kRecallButton:
        Recall(dialog);
        break;
    case kCalendarButtonId:
        OpenCalendar(dialog);
        break;
    case kCalculatorButtonId:
        OpenCalculator(dialog);
        break;
    }
}

bool TransactionProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    HandleDateSpinner(dialog, id, p1, p2);
    switch (id) {
    case plat::msg::InitDialog:
        // The dialog manager then focuses the first tab stop, the description, with its text selected.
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
        HandleCommand(dialog, int(plat::LowWord(p1)));
        return true;
    default:
        return false;
    }
}

} // namespace

void RunTransactionDialog() {
    plat::Wnd opened;
    RunProgramDialog(DepositWithdrawTemplate(), CurrentWindow(), kTransactionHelpTopic,
                     [&opened](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                         opened = dialog;
                         return TransactionProc(dialog, id, p1, p2);
                     });
    if (opened) DestroyAccessoryButtons(opened);
    SetCurrentWindow(program.mainWindow);
}

} // namespace tjr
