// Calls through which platform code reports what a script may expect (message boxes, help requests).
#pragma once

#include "platform/api/MessageBox.h"

#include <string_view>

namespace plat::wm {

void NoteMessageBox(std::string_view caption, std::string_view text, BoxIcon icon, BoxButtons buttons,
                    int defaultButton);

} // namespace plat::wm
