// Recall: fills the transaction dialog from a memorized transaction of its kind that has no schedule,
// taking the typed description as a prefix. One match is taken at once, several (or an empty prefix)
// are offered in RECALL_LIST, none gives a message.
#pragma once

#include "store/AccountRecord.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tjr {

// The memorized transactions (1-based, in list order) of `kind` without a schedule whose description
// starts with the typed text, compared with a..z as A..Z and the text's trailing blanks dropped.
std::vector<int> RecallCandidates(const AccountRecord& account, std::uint8_t kind, std::string_view typed);

// Called by the transaction dialog (the current window, its help hook removed) with the text of its
// description field. Changes only that dialog's description and amount fields and the focus.
void RecallMemorized(std::string_view typed);

} // namespace tjr
