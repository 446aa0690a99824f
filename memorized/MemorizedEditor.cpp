#include "memorized/MemorizedEditor.h"

#include "accessories/EntryAccessories.h"
#include "common/DialogPlumbing.h"
#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "entry/DateSpinner.h"
#include "entry/EntryEditor.h"
#include "entry/RegisterFullMessage.h"
#include "memorized/MemorizedOrder.h"
#include "memorized/MemorizedSchedule.h"
#include "registerview/RegisterView.h"
#include "resources/MemorizedDialogs.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "values/Dates.h"

namespace tjr {

namespace {

using namespace memorizedadd;

constexpr int kEditorHelpTopic = 31;

// "Add Memorized Deposit" is the template's own caption; the template has no icons.
const EntryEditorLayout kMemorizedLayout{
    .dialogTemplate = MemorizedAddTemplate,
    .helpTopic = kEditorHelpTopic,
    .captions = {.newDeposit = nullptr,
                 .newWithdrawal = "Add Memorized Withdrawal",
                 .edit = "Edit Memorized Transaction"},
    .hidden = {},
    .icons = {.newDeposit = kNoIcon, .newWithdrawal = kNoIcon, .edit = kNoIcon},
    .lowerBand = false,
    .accessories = kEntryAccessories,
};

// The spinner's controls that take input or show the date; its frame stays as it is.
constexpr int kNextDateControls[] = {datespinner::kLabel, datespinner::kDateText, datespinner::kPreviousMonth,
                                     datespinner::kNextMonth, datespinner::kDayScroll};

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

// A schedule whose next date has come already makes the register change as soon as OK is accepted;
// the user agrees to that first.
bool AgreesToInsertNow() {
    PrepareMessage(
        "Warning",
        "Next Date is on or prior to the System Date. Transactions will be added to the register.");
    return AskOkCancel(kPreparedMessage);
}

// A new memorized deposit or withdrawal, or the change of the one at memorizedSelection. Besides its
// fields and spinnerDate it holds the frequency code the buttons show, 0 while Auto Insert is Off.
class MemorizedPart : public EntryEditorPart {
public:
    MemorizedPart() : EntryEditorPart(kMemorizedLayout) {}

    // Stored with a schedule due on or before today, the user having agreed to insert it now.
    bool insertNow() const { return due_; }

    // An unscheduled transaction's next date means nothing, so its edit starts from today.
    EditedValues Edited() const override {
        const MemorizedEntry& edited = EditedMemorized();
        const bool scheduled = edited.frequency != kNoSchedule;
        return {scheduled ? edited.nextDate : program.today, edited.description, edited.amount};
    }

    void FieldsShown() override {
        frequency_ = Editing() ? int(EditedMemorized().frequency) : int(kNoSchedule);
        ShowFrequency(frequency_);
    }

    // The radio buttons report clicks by the mouse and the arrow keys that move within their group alike.
    void HandleOwnCommand(int command) override {
        if (command == kOnButton) {
            ChooseFrequency(Frequency::kWeekly);
        } else if (command == kOffButton) {
            ChooseFrequency(kNoSchedule);
        } else if (IsFrequencyButton(command)) {
            ChooseFrequency(command - kWeeklyButton + Frequency::kWeekly);
        }
    }

    bool CheckEntry(const TypedEntry&) override {
        due_ = frequency_ != kNoSchedule && ToDateNumber(program.spinnerDate) <= ToDateNumber(program.today);
        return !due_ || AgreesToInsertNow();
    }

    // The transaction goes in its place in the list and becomes the selection.
    bool Store(plat::Wnd, const TypedEntry& typed) override {
        program.memorizedSelection =
            StoreMemorized(workingCopy, MemorizedFrom(typed), Editing() ? program.memorizedSelection : 0);
        SaveConfirmedChange();
        return true;
    }

private:
    void ChooseFrequency(int frequency) {
        frequency_ = frequency;
        ShowFrequency(frequency);
    }

    MemorizedEntry MemorizedFrom(const TypedEntry& typed) const {
        MemorizedEntry memorized{};
        memorized.kind = Editing() ? EditedMemorized().kind : std::uint8_t(program.entryDialogMode);
        memorized.description = typed.description;
        memorized.amount = typed.amount;
        // Kept whatever the frequency: with Auto Insert Off it is only the spinner's last date.
        memorized.nextDate = program.spinnerDate;
        memorized.frequency = std::uint8_t(frequency_);
        return memorized;
    }

    int frequency_ = kNoSchedule;
    bool due_ = false;
};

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
    MemorizedPart part;
    if (RunEntryEditor(part) == DialogResult::Cancel) return EditorResult::Cancelled;
    if (!part.insertNow()) return EditorResult::Stored;
    InsertDueNow();
    return EditorResult::InsertNow;
}

} // namespace tjr
