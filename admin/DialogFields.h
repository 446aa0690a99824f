// Entry-field chores the administration dialogs share.
#pragma once

#include "platform/api/Handles.h"

#include <cstddef>
#include <string>

namespace tjr {

// The field's text as far as `maxChars` characters reach; the rest is not read.
std::string ReadField(plat::Wnd dialog, int id, std::size_t maxChars);

// Puts the focus into the field with all of its text selected, so the next key replaces it.
void FocusAndSelect(plat::Wnd dialog, int id);

} // namespace tjr
