#include "memorized/MemorizedEditor.h"

#include "accessories/Calculator.h"
#include "accessories/Calendar.h"
#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "common/ProgramDialog.h"
#include "entry/AccessoryButtons.h"
#include "entry/DateSpinner.h"
#include "entry/EntryFields.h"
#include "entry/RegisterFullMessage.h"
#include "memorized/MemorizedOrder.h"
#include "memorized/MemorizedSchedule.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "register/RegisterView.h"
#include "resources/MemorizedDialogs.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "store/AccountData.h"
#include "store/Limits.h"
#include "values/Dates.h"

#include <optional>

namespace tjr {

namespace {

using namespace memorizedadd;

constexpr int kEditorHelpTopic = 31;

// The editor ends with OK (stored), Cancel, or this: stored, with occurrences due now.
constexpr int kEndInsertNow = plat::dialogid::Cancel + 1;

// The spinner's controls that take input or show the date; its frame stays as it is.
constexpr int kNextDateControls[] = {datespinner::kLabel, datespinner::kDateText, datespinner::kPreviousMonth,
                                     datespinner::kNextMonth, datespinner::kDayScroll};

// What the editor holds while it is open besides its fields and spinnerDate: the frequency code the
// buttons show, 0 while Auto Insert is Off.
struct EditorState {
    int frequency = kNoSchedule;
};

bool Editing() {
    return program.entryDialogMode == kEditEntry;
}

const MemorizedEntry& EditedMemorized() {
    return workingCopy.memorizedEntry(program.memorizedSelection);
}

// Buttons 227..234 stand for the codes 1..8 in their order.
int FrequencyButton(int frequency) {
    return kWeeklyButton + frequency - Frequency::kWeekly;
}

bool IsFrequencyButton(int id) {
    return id >= kWeeklyButton && id <= kOneTimeButton;
}

void EnableIf(int id, bool enabled) {
    enabled ? EnableControl(id) : DisableControl(id);
}

void CheckIf(int id, bool checked) {
    checked ? CheckControl(id) : UncheckControl(id);
}

// The buttons are plain radio buttons: they check nothing by themselves, so every change shows the
// whole state again, with the schedule's controls usable only while Auto Insert is On.
void ShowFrequency(int frequency) {
    const bool scheduled = frequency != kNoSchedule;
    for (int id : kNextDateControls)
        EnableIf(id, scheduled);
    EnableIf(kFrequencyGroup, scheduled);
    CheckIf(kOnButton, scheduled);
    CheckIf(kOffButton, !scheduled);
    for (int code = Frequency::kWeekly; code <= kMaxFrequency; ++code) {
        EnableIf(FrequencyButton(code), scheduled);
        CheckIf(FrequencyButton(code), code == frequency);
    }
}

void SetCaption(plat::Wnd dialog) {
    if (Editing()) {
        plat::SetWindowText(dialog, "Edit Memorized Transaction");
    } else if (program.entryDialogMode == kNewWithdrawal) {
        plat::SetWindowText(dialog, "Add Memorized Withdrawal");
    }
}

void Open(plat::Wnd dialog, EditorState& state) {
    SetCaption(dialog);
    FitControlToText(kDescriptionField, FitAlignment::LeftKept, kDescriptionLength, 1);
    FitControlToText(kAmountField, FitAlignment::LeftKept, int(kAmountFieldLength), 1);
    LimitEntryFields(dialog);
    SetUpDateSpinner();
    // An unscheduled transaction's next date means nothing, so its edit starts from today.
    const bool editing = Editing();
    const bool scheduled = editing && EditedMemorized().frequency != kNoSchedule;
    program.spinnerDate = scheduled ? EditedMemorized().nextDate : program.today;
    ShowSpinnerDate();
    if (editing) {
        plat::SetControlText(dialog, kDescriptionField, DescriptionFieldText(EditedMemorized().description));
        plat::SetControlText(dialog, kAmountField, AmountFieldText(EditedMemorized().amount));
    }
    state.frequency = editing ? int(EditedMemorized().frequency) : int(kNoSchedule);
    ShowFrequency(state.frequency);
    CreateAccessoryButtons(dialog, false);
    plat::ShowWindow(plat::GetControl(dialog, kToolPlaceholder), plat::Show::Hide);
}

// A schedule whose next date has come already makes the register change as soon as OK is accepted;
// the user agrees to that first.
bool AgreesToInsertNow() {
    PrepareMessage(
        "Warning",
        "Next Date is on or prior to the System Date. Transactions will be added to the register.");
    return AskOkCancel(0);
}

MemorizedEntry MemorizedFrom(const TypedEntry& typed, const EditorState& state) {
    MemorizedEntry memorized{};
    memorized.kind = Editing() ? EditedMemorized().kind : std::uint8_t(program.entryDialogMode);
    memorized.description = typed.description;
    memorized.amount = typed.amount;
    // Kept whatever the frequency: with Auto Insert Off it is only the spinner's last date.
    memorized.nextDate = program.spinnerDate;
    memorized.frequency = std::uint8_t(state.frequency);
    return memorized;
}

void Accept(plat::Wnd dialog, const EditorState& state) {
    const std::optional<TypedEntry> typed = ReadTypedEntry(dialog);
    if (!typed) return;
    const bool due =
        state.frequency != kNoSchedule && ToDateNumber(program.spinnerDate) <= ToDateNumber(program.today);
    if (due && !AgreesToInsertNow()) return;
    const MemorizedEntry memorized = MemorizedFrom(*typed, state);
    program.memorizedSelection =
        StoreMemorized(workingCopy, memorized, Editing() ? program.memorizedSelection : 0);
    SaveConfirmedChange();
    RemoveHelpHook();
    plat::EndDialog(dialog, due ? kEndInsertNow : plat::dialogid::Ok);
}

void OpenCalendar(plat::Wnd dialog) {
    plat::SetFocus(plat::GetControl(dialog, kDescriptionField));
    RunNested(dialog, ShowCalendar);
}

void OpenCalculator(plat::Wnd dialog) {
    plat::SetFocus(plat::GetControl(dialog, kAmountField));
    StartCalculator();
}

void ChooseFrequency(int frequency, EditorState& state) {
    state.frequency = frequency;
    ShowFrequency(frequency);
}

// The radio buttons report clicks by the mouse and the arrow keys that move within their group alike.
void HandleCommand(plat::Wnd dialog, int command, EditorState& state) {
    switch (command) {
    case plat::dialogid::Ok:
        Accept(dialog, state);
        break;
    case plat::dialogid::Cancel:
        RemoveHelpHook();
        plat::EndDialog(dialog, plat::dialogid::Cancel);
        break;
    case kOnButton:
        ChooseFrequency(Frequency::kWeekly, state);
        break;
    case kOffButton:
        ChooseFrequency(kNoSchedule, state);
        break;
    case kCalendarButtonId:
        OpenCalendar(dialog);
        break;
    case kCalculatorButtonId:
        OpenCalculator(dialog);
        break;
    default:
        if (IsFrequencyButton(command)) ChooseFrequency(command - kWeeklyButton + Frequency::kWeekly, state);
        break;
    }
}

bool EditorProc(EditorState& state, plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1,
                std::intptr_t p2) {
    HandleDateSpinner(dialog, id, p1, p2);
    switch (id) {
    case plat::msg::InitDialog:
        // The dialog manager then focuses the first tab stop, the description.
        Open(dialog, state);
        return false;
    case plat::msg::DrawItem:
        DrawAccessoryButton(dialog, false, *reinterpret_cast<const plat::DrawItemInfo*>(p2));
        return true;
    case plat::msg::Command:
        if (plat::HighWord(p1) != plat::notify::Clicked) return false;
        HandleCommand(dialog, int(plat::LowWord(p1)), state);
        return true;
    default:
        return false;
    }
}

EditorResult ResultOf(int ended) {
    if (ended == kEndInsertNow) return EditorResult::InsertNow;
    return ended == plat::dialogid::Ok ? EditorResult::Stored : EditorResult::Cancelled;
}

// The due occurrences go into the register at once and the register shows them; the memorized list
// keeps the selection the editor gave it, which the view's reset would put back on its first line.
void InsertDueNow() {
    const int kept = program.memorizedSelection;
    MarkSelection(false);
    const bool allPlaced = InsertDueMemorized();
    CopyWorkingCopyToSlot(program.currentAccount);
    ResetRegisterView();
    SaveConfirmedChange();
    PaintRegisterRows();
    program.memorizedSelection = kept;
    MarkSelection(true);
    if (!allPlaced) ShowRegisterFull(workingCopy.name.view());
}

} // namespace

EditorResult EditMemorized() {
    EditorState state;
    const int ended =
        RunProgramDialog(MemorizedAddTemplate(), CurrentWindow(), kEditorHelpTopic,
                         [&state](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                             return EditorProc(state, dialog, id, p1, p2);
                         });
    const EditorResult result = ResultOf(ended);
    if (result == EditorResult::InsertNow) InsertDueNow();
    return result;
}

} // namespace tjr
