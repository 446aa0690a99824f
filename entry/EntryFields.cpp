/*
 * Converts an entry's description and amount between their stored form and the text in the
 * dialog's two fields. Showing strips the padding that reading puts back, and the field limits
 * match the lengths that ReadTypedEntry reads.
 */
#include "entry/EntryFields.h"

#include "common/AmountField.h"
#include "common/MessageBoxes.h"
#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "resources/RegisterDialogs.h"
#include "store/Limits.h"
#include "values/AmountText.h"

#include <cstdio>
#include <cstdlib>

namespace tjr {

// An all-blank description finds no other character; npos + 1 wraps to 0, so the whole text is
// erased and the field is empty.
std::string DescriptionFieldText(const Description& description) {
    std::string text = description.padded();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string AmountFieldText(Amount cents) {
    // The sign is written separately because units alone would lose it: -5 cents has 0 units and
    // must show as "-0.05".
    const long magnitude = std::labs(long(cents));
    char text[24];
    std::snprintf(text, sizeof text, "%s%ld.%02ld", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return text;
}

void LimitEntryFields(plat::Wnd dialog) {
    plat::SendControlMessage(dialog, depositwithdraw::kDescriptionField, plat::editmsg::LimitText,
                             kDescriptionLength);
    plat::SendControlMessage(dialog, depositwithdraw::kAmountField, plat::editmsg::LimitText,
                             kAmountFieldLength);
}

void FocusAndSelectField(plat::Wnd dialog, int id) {
    plat::Wnd field = plat::GetControl(dialog, id);
    plat::SetFocus(field);
    plat::SendMessage(field, plat::editmsg::SetSel, 0, -1);
}

std::string ReadFieldText(plat::Wnd dialog, int id, std::size_t maxChars) {
    return plat::GetControlText(dialog, id).substr(0, maxChars);
}

std::optional<TypedEntry> ReadTypedEntry(plat::Wnd dialog, const DescriptionCheck& check) {
    const std::string description =
        ReadFieldText(dialog, depositwithdraw::kDescriptionField, kDescriptionLength);
    const std::string amountText = ReadFieldText(dialog, depositwithdraw::kAmountField, kAmountFieldLength);
    if (IsBlankField(description.c_str())) {
        FocusAndSelectField(dialog, depositwithdraw::kDescriptionField);
        return std::nullopt;
    }
    TypedEntry typed;
    typed.description = PaddedDescription(description);
    // The check gets the padded form, not the typed text; with no check, any description that is
    // not blank passes.
    if (check && !check(typed.description)) {
        FocusAndSelectField(dialog, depositwithdraw::kDescriptionField);
        return std::nullopt;
    }
    // ParseAmount writes straight into `typed`, which is dropped when it fails, so callers never
    // see a half-read entry.
    if (!ParseAmount(amountText.c_str(), false, kLargestAmountUnits, typed.amount)) {
        FocusAndSelectField(dialog, depositwithdraw::kAmountField);
        return std::nullopt;
    }
    return typed;
}

} // namespace tjr
