#include "resources/RegisterDialogs.h"

#include "common/DialogItems.h"

namespace tjr {

namespace {

// Spinner buttons and Recall are reached by the mouse only.
plat::DialogItem MouseOnly(plat::DialogItem item) {
    item.style &= ~plat::style::TabStop;
    return item;
}

} // namespace

plat::DialogTemplate DepositWithdrawTemplate() {
    using namespace depositwithdraw;
    plat::DialogTemplate t = ModalDialogTemplate("DEPOSIT_WITHDRAW", "Deposit", {4, 34, 193, 101});
    t.items = {
        BlackFrame(kLowerBand, {-2, 70, 197, 32}),
        RightText("Date", kDateLabel, {21, 11, 26, 11}),
        BlackFrame(kDateFrame, {50, 8, 35, 10}),
        LeftText("Text", kDateText, {52, 12, 33, 8}),
        MouseOnly(PushButton("<", kPreviousMonth, {85, 8, 10, 12})),
        HorizontalScrollBar(kDayScroll, {95, 8, 18, 12}),
        MouseOnly(PushButton(">", kNextMonth, {113, 8, 10, 12})),
        // The two labels were laid out for a narrower system font: they grow to the left, by the
        // fewest units that show them whole in ours, and keep their right edges at 47. "Description"
        // now starts on the frame's left line, so the frame comes after it and is drawn over its
        // background.
        RightText("Description", kDescriptionLabel, {1, 29, 46, 9}),
        EditField(kDescriptionField, {50, 26, 106, 10}),
        RightText("Amount", kAmountLabel, {17, 47, 30, 11}),
        EditField(kAmountField, {50, 44, 35, 10}),
        MouseOnly(PushButton("Recall", kRecallButton, {67, 77, 30, 19})),
        DefaultButton("OK", plat::dialogid::Ok, {105, 77, 39, 19}),
        PushButton("Cancel", plat::dialogid::Cancel, {149, 77, 39, 19}),
        Hidden(BlackRect(kToolPlaceholder, {4, 77, 6, 7})),
        Hidden(Icon("C_EDIT", kEditIcon, 172, 6)),
        Hidden(Icon("C_DEPOSIT", kDepositIcon, 172, 6)),
        Hidden(Icon("C_WITHDRAW", kWithdrawIcon, 172, 6)),
        BlackFrame(kFieldsFrame, {1, 1, 191, 68}),
    };
    return t;
}

plat::DialogTemplate RecallListTemplate() {
    using namespace recalllist;
    plat::DialogTemplate t =
        ModalDialogTemplate("RECALL_LIST", "Select from Memorized List", {34, 18, 111, 105});
    t.items = {
        ListBox(kList, {6, 6, 99, 72}),
        DefaultButton("OK", plat::dialogid::Ok, {5, 84, 48, 17}),
        PushButton("Cancel", plat::dialogid::Cancel, {58, 84, 48, 17}),
    };
    return t;
}

} // namespace tjr
