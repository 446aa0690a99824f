// The one entry editor behind the dialogs on DEPOSIT_WITHDRAW and MEMORIZED_ADD: the transaction dialog,
// the goal editor and the memorized editor. It does what they share: it opens with its caption, the
// description and amount fields, the date spinner and the calculator and calendar buttons; it hands
// every message to the date spinner first, draws the two buttons, opens the calendar and the calculator,
// reads the fields when OK is pressed and ends the dialog. What one editor does differently its part
// says: what it hides, what an edit starts from, its own buttons, what it checks and how it stores.
#pragma once

#include "common/ProgramDialog.h"
#include "entry/EntryFields.h"
#include "platform/api/Dialog.h"
#include "values/Scalars.h"

#include <span>
#include <string_view>

namespace tjr {

// True while the editor changes a stored record (entryDialogMode kEditEntry), false while it adds one.
bool Editing();

// What the calendar and calculator buttons open. The accessories, a layer above, supply them
// (kEntryAccessories).
struct EntryAccessories {
    void (*showCalendar)();
    void (*startCalculator)();
};

// One value for each entry dialog mode.
template <typename T> struct ByMode {
    T newDeposit;
    T newWithdrawal;
    T edit;
};

// In place of an icon's control id: no icon is shown.
inline constexpr int kNoIcon = 0;

// What an editor decides once and for all.
struct EntryEditorLayout {
    plat::DialogTemplate (*dialogTemplate)();
    int helpTopic;
    ByMode<const char*> captions; // nullptr keeps the template's caption
    std::span<const int> hidden;  // controls hidden when it opens, besides the buttons' placeholder
    ByMode<int> icons;            // the icon shown in each mode, or kNoIcon
    // DEPOSIT_WITHDRAW's light-grey band behind the buttons: painted over every paint, and so the whole
    // dialog is painted again once a nested dialog has covered it.
    bool lowerBand;
    EntryAccessories accessories;
    // What Recall does with the typed description; none where the template has no Recall button or
    // the editor hides it.
    void (*recall)(std::string_view typed) = nullptr;
};

// What an edit starts from: the spinner's date and the fields' values.
struct EditedValues {
    ShortDate date;
    Description description;
    Amount amount = 0;
};

// The part of one editor. The shared editor calls it at fixed steps.
class EntryEditorPart {
public:
    explicit EntryEditorPart(const EntryEditorLayout& layout) : layout_(layout) {}
    virtual ~EntryEditorPart() = default;
    EntryEditorPart(const EntryEditorPart&) = delete;
    EntryEditorPart& operator=(const EntryEditorPart&) = delete;

    const EntryEditorLayout& layout() const { return layout_; }

    // The record an edit changes; asked only while Editing().
    virtual EditedValues Edited() const = 0;
    // Steps of its own while it opens: after the spinner shows its date, after the fields are filled.
    virtual void DateShown() {}
    virtual void FieldsShown() {}
    // A click on a control the shared editor does not know.
    virtual void HandleOwnCommand(int /*command*/) {}
    // OK's checks: of the padded description, before the amount is read, and of the whole entry typed.
    // Each that refuses has told the user why; the editor stays open.
    virtual bool CheckDescription(const Description& /*description*/) { return true; }
    virtual bool CheckEntry(const TypedEntry& /*typed*/) { return true; }
    // Stores what was typed, or refuses it (after telling the user, with the focus on the field at
    // fault) by giving false: the editor then stays open.
    virtual bool Store(plat::Wnd dialog, const TypedEntry& typed) = 0;

private:
    const EntryEditorLayout& layout_;
};

// Runs the part's editor modally, owned by the current window, in the entryDialogMode set beforehand.
// Ok when it stored, Cancel when it was cancelled or could not open.
DialogResult RunEntryEditor(EntryEditorPart& part);

} // namespace tjr
