#include "register/TransactionDialog.h"

#include "accessories/EntryAccessories.h"
#include "common/CurrentWindow.h"
#include "entry/EntryEditor.h"
#include "entry/EntryFields.h"
#include "entry/RegisterFullMessage.h"
#include "register/RecallList.h"
#include "registerview/RegisterView.h"
#include "resources/RegisterDialogs.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"
#include "store/EntryPlacement.h"

namespace tjr {

namespace {

using namespace depositwithdraw;

constexpr int kTransactionHelpTopic = 29;

// "Deposit" is the template's own caption.
const EntryEditorLayout kTransactionLayout{
    .dialogTemplate = DepositWithdrawTemplate,
    .helpTopic = kTransactionHelpTopic,
    .captions = {.newDeposit = nullptr, .newWithdrawal = "Withdraw", .edit = "Edit"},
    .hidden = {},
    .icons = {.newDeposit = kDepositIcon, .newWithdrawal = kWithdrawIcon, .edit = kEditIcon},
    .lowerBand = true,
    .accessories = kEntryAccessories,
    .recall = RecallMemorized,
};

// Call only while Editing() holds, since only then does selectedRow name the entry this dialog
// works on.
const RegisterEntry& EditedEntry() {
    return workingCopy.entry(program.selectedRow);
}

// Nothing is stored and the dialog stays open, with the amount ready to be typed over.
void RefuseFullRegister(plat::Wnd dialog) {
    ShowRegisterFull(workingCopy.name.view());
    FocusAndSelectField(dialog, kAmountField);
}

EntryToStore EntryFrom(const TypedEntry& typed) {
    EntryToStore store;
    store.entry = RegisterEntry{};
    // A new entry's kind is the dialog mode itself, so the mode values for deposit and withdrawal
    // double as stored kinds. kEditEntry is only a mode, so an edit carries over the kind the
    // entry already has.
    store.entry.kind = Editing() ? EditedEntry().kind : std::uint8_t(program.entryDialogMode);
    store.entry.date = program.spinnerDate;
    store.entry.description = typed.description;
    store.entry.amount = typed.amount;
    store.editedRow = Editing() ? program.selectedRow : 0;
    store.editedEntryDate = program.editedEntryDate;
    return store;
}

// The order matters: the mark is taken off while selectedRow still names the old row and put back
// once the new row is painted. Balances and scrolling are settled before painting, so the rows are
// drawn with their final values.
void ShowStoredEntry(int row) {
    MarkSelection(false);
    program.selectedRow = std::uint16_t(row);
    CopyWorkingCopyToSlot(program.currentAccount);
    RecomputeBalances();
    KeepSelectionVisible();
    PaintRegisterRows();
    MarkSelection(true);
}

// A new deposit or withdrawal, or the change of the entry at selectedRow.
class TransactionPart : public EntryEditorPart {
public:
    TransactionPart() : EntryEditorPart(kTransactionLayout) {}

    EditedValues Edited() const override {
        const RegisterEntry& entry = EditedEntry();
        return {entry.date, entry.description, entry.amount};
    }

    // The edited entry's date when the dialog opened: an edit that keeps it keeps the entry's place.
    void DateShown() override {
        program.editedEntryDate = Editing() ? program.spinnerDate : ShortDate{0, 0, 0};
    }

    // The entry goes in date order, folding the oldest entry into the opening balance when the register
    // is full; the register shows it selected.
    bool Store(plat::Wnd dialog, const TypedEntry& typed) override {
        const EntryToStore store = EntryFrom(typed);
        const std::optional<int> row = StoreRegisterEntry(workingCopy, store);
        if (!row) {
            RefuseFullRegister(dialog);
            return false;
        }
        program.entryDialogMode = store.entry.kind;
        ShowStoredEntry(*row);
        return true;
    }
};

} // namespace

void RunTransactionDialog() {
    TransactionPart part;
    const DialogResult result = RunEntryEditor(part);
    SetCurrentWindow(program.mainWindow);
    // Saved once the dialog has gone and the register shows the new balance, so that a failing save's
    // box stands over the register as a full repaint draws it.
    if (result == DialogResult::Ok) SaveConfirmedChange();
}

} // namespace tjr
