// The description (151) and amount (154) fields of the transaction dialog: how a stored entry shows in them,
// and the reading of what was typed, with the message and the focus on the field that is refused.
#pragma once

#include "platform/api/Handles.h"
#include "store/Entries.h"
#include "values/Scalars.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tjr {

// How far the amount field is read: enough for "99999.99".
inline constexpr std::size_t kAmountFieldLength = 8;

// The description as an entry field shows it: without its trailing blanks. Bytes beyond its length
// count as blanks, whatever a damaged or foreign file left there.
std::string DescriptionFieldText(const Description& description);
// An amount as an entry field shows it: units, a point and two decimals, no thousands separator
// (1250 cents show as "12.50").
std::string AmountFieldText(Amount cents);

// Limits the description field to the 25 characters and the amount field to the 8 that are read, so
// that the fields never show what would not be stored: typing beyond beeps, and a paste that does not
// fit is refused.
void LimitEntryFields(plat::Wnd dialog);

// Puts the focus into the field with all of its text selected, so the next key replaces it.
void FocusAndSelectField(plat::Wnd dialog, int id);
// The field's text as far as `maxChars` characters reach; what was typed beyond is ignored.
std::string ReadFieldText(plat::Wnd dialog, int id, std::size_t maxChars);

struct TypedEntry {
    Description description; // padded with blanks to 25 characters
    Amount amount = 0;
};

// A further check of the padded description: true when it is taken, false after its message.
using DescriptionCheck = std::function<bool(const Description& description)>;

// Reads the description (25 characters) and the amount (8). A blank description (error 15), one that
// `check` refuses, or an amount that is blank, not a number, negative or above 99,999.99 (15, 12, 13,
// 14) shows its message, selects the offending field and gives nothing. The description is judged
// before the amount.
std::optional<TypedEntry> ReadTypedEntry(plat::Wnd dialog, const DescriptionCheck& check = nullptr);

} // namespace tjr
