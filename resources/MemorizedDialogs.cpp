#include "resources/MemorizedDialogs.h"

#include "common/DialogItems.h"

#include <string>
#include <utility>

namespace tjr {

namespace {

// Spinner buttons are reached by the mouse only, as in the transaction dialog.
plat::DialogItem MouseOnly(plat::DialogItem item) {
    item.style &= ~plat::style::TabStop;
    return item;
}

plat::DialogItem StartsGroup(plat::DialogItem item) {
    item.style |= plat::style::Group;
    return item;
}

// The entry fields have no auto-scroll: what can be typed is bounded by their fitted width.
plat::DialogItem BoundedField(int id, UnitRect place, std::string text = "") {
    plat::DialogItem item = EditField(id, place, 0);
    item.text = std::move(text);
    return item;
}

} // namespace

// The list box and its header are laid out again at run time for 66 fixed-pitch cells and the list's
// scroll bar; the dialog is wide enough to hold them with a small margin on either side.
plat::DialogTemplate MemorizedListTemplate() {
    using namespace memorizedlist;
    plat::DialogTemplate t = ModalDialogTemplate("MEMORIZED_LIST", "Memorized List", {20, 20, 318, 147});
    t.items = {
        LeftText("Description                Withdraw   Deposit    Next    Frequency", kHeader,
                 {6, 6, 306, 9}),
        ListBox(kList, {6, 17, 306, 98}),
        PushButton("Add Withdrawal", kAddWithdrawal, {6, 123, 68, 17}),
        PushButton("Add Deposit", kAddDeposit, {80, 123, 58, 17}),
        PushButton("Edit", kEdit, {144, 123, 50, 17}),
        PushButton("Delete", kDelete, {200, 123, 50, 17}),
        DefaultButton("Exit", kExit, {256, 123, 56, 17}),
    };
    return t;
}

plat::DialogTemplate MemorizedAddTemplate() {
    using namespace memorizedadd;
    // The date spinner keeps the ids it has in the transaction dialog.
    namespace spinner = depositwithdraw;
    plat::DialogTemplate t =
        ModalDialogTemplate("MEMORIZED_ADD", "Add Memorized Deposit", {20, 10, 211, 178});
    t.items = {
        RightText("Description", kDescriptionLabel, {4, 13, 50, 9}),
        BoundedField(kDescriptionField, {58, 10, 123, 10}),
        RightText("Amount", kAmountLabel, {4, 31, 50, 9}),
        BoundedField(kAmountField, {58, 28, 47, 10}, "0"),

        GroupBox("Auto Insert", kAutoInsertGroup, {9, 52, 60, 38}),
        RadioButton("On", kOnButton, {17, 63, 36, 11}, plat::style::Group),
        RadioButton("Off", kOffButton, {17, 75, 36, 11}),
        StartsGroup(RightText("Next Date", spinner::kDateLabel, {71, 63, 40, 9})),
        BlackFrame(spinner::kDateFrame, {114, 60, 35, 10}),
        LeftText("Text", spinner::kDateText, {116, 64, 33, 8}),
        MouseOnly(PushButton("<", spinner::kPreviousMonth, {149, 60, 10, 12})),
        HorizontalScrollBar(spinner::kDayScroll, {159, 60, 18, 12}),
        MouseOnly(PushButton(">", spinner::kNextMonth, {177, 60, 10, 12})),

        GroupBox("Repeat Frequency", kFrequencyGroup, {9, 94, 193, 50}),
        RadioButton("Weekly", kWeeklyButton, {17, 105, 52, 11}, plat::style::Group),
        RadioButton("Bi-Weekly", kWeeklyButton + 1, {17, 117, 52, 11}),
        RadioButton("Monthly", kWeeklyButton + 2, {17, 129, 52, 11}),
        RadioButton("Bi-Monthly", kWeeklyButton + 3, {72, 105, 70, 11}),
        RadioButton("Quarterly", kWeeklyButton + 4, {72, 117, 70, 11}),
        RadioButton("Semi-Annually", kWeeklyButton + 5, {72, 129, 70, 11}),
        RadioButton("Annually", kWeeklyButton + 6, {146, 105, 52, 11}),
        RadioButton("One-Time", kOneTimeButton, {146, 117, 52, 11}),

        StartsGroup(DefaultButton("OK", plat::dialogid::Ok, {108, 155, 42, 18})),
        PushButton("Cancel", plat::dialogid::Cancel, {158, 155, 42, 18}),
        Hidden(BlackRect(kToolPlaceholder, {8, 154, 6, 7})),
        // The two panels: the typed fields above, the schedule below.
        BlackFrame(kNoControlId, {3, 3, 205, 41}),
        BlackFrame(kNoControlId, {3, 47, 205, 101}),
    };
    return t;
}

} // namespace tjr
