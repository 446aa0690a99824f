/*
 * Runs one modal dialog that adds or edits an entry, with a part supplying what differs between
 * editors. RunEntryEditor routes its messages to EditorProc, which builds the dialog on
 * InitDialog, draws it and turns clicks into commands. program.entryDialogMode must be set
 * beforehand, because caption, icon and starting date are chosen from it. OK leads through
 * reading, checking and storing to End, and a refusal on the way leaves the dialog open.
 */
#include "entry/EntryEditor.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "entry/AccessoryButtons.h"
#include "entry/DateSpinner.h"
#include "entry/LowerBand.h"
#include "platform/api/Controls.h"
#include "platform/api/Window.h"
#include "resources/RegisterDialogs.h"
#include "state/ProgramState.h"
#include "store/Limits.h"

#include <functional>
#include <string>

namespace tjr {

namespace {

// Both templates give their fields and their Recall button the same ids.
using depositwithdraw::kAmountField;
using depositwithdraw::kDescriptionField;
using depositwithdraw::kRecallButton;

// Of the modes that are not an edit only kNewWithdrawal is tested, so every other value counts as
// a new deposit. The result refers into `values` and lives no longer than it.
template <typename T> const T& ForMode(const ByMode<T>& values) {
    if (Editing()) return values.edit;
    return program.entryDialogMode == kNewWithdrawal ? values.newWithdrawal : values.newDeposit;
}

void ShowControl(plat::Wnd dialog, int id, bool show) {
    plat::ShowWindow(plat::GetControl(dialog, id), show ? plat::Show::Normal : plat::Show::Hide);
}

void SetCaption(plat::Wnd dialog, const EntryEditorLayout& layout) {
    if (const char* caption = ForMode(layout.captions)) plat::SetWindowText(dialog, caption);
}

// This only shows an icon and hides none. Open calls it after hiding the layout's `hidden`
// controls, so an icon listed there still appears in its own mode.
void ShowModeIcon(plat::Wnd dialog, const EntryEditorLayout& layout) {
    const int icon = ForMode(layout.icons);
    if (icon != kNoIcon) ShowControl(dialog, icon, true);
}

void ShowEditedFields(plat::Wnd dialog, const EditedValues& edited) {
    plat::SetControlText(dialog, kDescriptionField, DescriptionFieldText(edited.description));
    plat::SetControlText(dialog, kAmountField, AmountFieldText(edited.amount));
}

void Open(plat::Wnd dialog, EntryEditorPart& part) {
    const EntryEditorLayout& layout = part.layout();
    SetCaption(dialog, layout);
    for (int id : layout.hidden)
        ShowControl(dialog, id, false);
    FitControlToText(kDescriptionField, FitAlignment::LeftKept, kDescriptionLength, 1);
    FitControlToText(kAmountField, FitAlignment::LeftKept, int(kAmountFieldLength), 1);
    LimitEntryFields(dialog);
    SetUpDateSpinner();
    // ShowSpinnerDate takes no date, so this has to be set before it: the stored date for an edit,
    // today for a new entry.
    program.spinnerDate = Editing() ? part.Edited().date : program.today;
    ShowSpinnerDate();
    part.DateShown();
    // Edited() is asked a second time, after DateShown, so a part must still give the same record
    // here. A new entry skips this line, yet FieldsShown runs for it too.
    if (Editing()) ShowEditedFields(dialog, part.Edited());
    part.FieldsShown();
    CreateAccessoryButtons(dialog, false);
    ShowControl(dialog, kAccessoryPlaceholderId, false);
    ShowModeIcon(dialog, layout);
}

// A nested dialog or box comes and goes: the help hook is handed to it, and a dialog with the lower
// band is repainted afterwards where it was covered.
void AroundNested(plat::Wnd dialog, const EntryEditorLayout& layout, const std::function<void()>& nested) {
    RunNested(dialog, nested);
    if (layout.lowerBand) plat::InvalidateRect(dialog, nullptr, false);
}

// `typed` lives only until this function returns and layout.recall gets a view of it, so whatever
// is kept must be copied. The text is cut to kDescriptionLength but not checked, so it may be
// blank.
void Recall(plat::Wnd dialog, const EntryEditorLayout& layout) {
    plat::SetFocus(plat::GetControl(dialog, kDescriptionField));
    const std::string typed = ReadFieldText(dialog, kDescriptionField, kDescriptionLength);
    AroundNested(dialog, layout, [&] { layout.recall(typed); });
}

void OpenCalendar(plat::Wnd dialog, const EntryEditorLayout& layout) {
    plat::SetFocus(plat::GetControl(dialog, kDescriptionField));
    AroundNested(dialog, layout, layout.accessories.showCalendar);
}

// The calculator is started without AroundNested, so the help hook is not handed over here and the
// band is not repainted.
void OpenCalculator(plat::Wnd dialog, const EntryEditorLayout& layout) {
    plat::SetFocus(plat::GetControl(dialog, kAmountField));
    layout.accessories.startCalculator();
}

void End(plat::Wnd dialog, int result) {
    RemoveHelpHook();
    plat::EndDialog(dialog, result);
}

void Accept(plat::Wnd dialog, EntryEditorPart& part) {
    const std::optional<TypedEntry> typed = ReadTypedEntry(
        dialog, [&part](const Description& description) { return part.CheckDescription(description); });
    // The tests run left to right and stop at the first refusal, so Store gets only an entry that
    // passed both checks. With a blank description `typed` is empty, and neither CheckEntry nor
    // Store is called.
    if (!typed || !part.CheckEntry(*typed) || !part.Store(dialog, *typed)) return;
    End(dialog, plat::dialogid::Ok);
}

void HandleCommand(plat::Wnd dialog, EntryEditorPart& part, int command) {
    const EntryEditorLayout& layout = part.layout();
    switch (command) {
    case plat::dialogid::Ok:
        Accept(dialog, part);
        break;
    case plat::dialogid::Cancel:
        End(dialog, plat::dialogid::Cancel);
        break;
    case kRecallButton:
        // Without a recall function the click is dropped; it does not go on to HandleOwnCommand.
        if (layout.recall) Recall(dialog, layout);
        break;
    case kCalendarButtonId:
        OpenCalendar(dialog, layout);
        break;
    case kCalculatorButtonId:
        OpenCalculator(dialog, layout);
        break;
    default:
        part.HandleOwnCommand(command);
        break;
    }
}

bool EditorProc(EntryEditorPart& part, plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1,
                std::intptr_t p2) {
    // No result is taken from this call, so the switch below also sees the messages meant for the
    // spinner.
    HandleDateSpinner(dialog, id, p1, p2);
    const bool lowerBand = part.layout().lowerBand;
    switch (id) {
    case plat::msg::InitDialog:
        // The dialog manager then focuses the first tab stop, the description, with its text selected.
        Open(dialog, part);
        return false;
    case plat::msg::DrawItem:
        DrawAccessoryButton(dialog, false, plat::DrawItemRequest(p2));
        return true;
    case plat::msg::EraseBackground:
        if (lowerBand) RepaintBandAfterErase(dialog);
        return false;
    case plat::msg::Paint:
        if (!lowerBand) return false;
        PaintLowerBand(dialog);
        return true;
    case plat::msg::Command:
        // Buttons report clicks by the mouse, by Enter and Escape, and by the arrow keys that move
        // within a group of radio buttons alike; the fields' change notices are not commands.
        if (plat::HighWord(p1) != plat::notify::Clicked) return false;
        HandleCommand(dialog, part, int(plat::LowWord(p1)));
        return true;
    default:
        return false;
    }
}

} // namespace

bool Editing() {
    return program.entryDialogMode == kEditEntry;
}

DialogResult RunEntryEditor(EntryEditorPart& part) {
    plat::Wnd opened;
    const DialogResult result =
        RunOkCancelDialog(part.layout().dialogTemplate(), CurrentWindow(), part.layout().helpTopic,
                          [&](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                              // The handle is noted here because RunOkCancelDialog returns only
                              // the result, and the cleanup after it needs the dialog.
                              opened = dialog;
                              return EditorProc(part, dialog, id, p1, p2);
                          });
    // The buttons go with the dialog as its children; any left over are destroyed here.
    if (opened) DestroyAccessoryButtons(opened);
    return result;
}

} // namespace tjr
