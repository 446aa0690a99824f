// The icons of the register's owner-drawn buttons, decoded once when the register screen opens and let
// go when it closes, so that a repaint of the toolbar decodes nothing.
#pragma once

#include "platform/api/Drawing.h"

#include <string_view>

namespace tjr {

void LoadToolbarIcons();
void ReleaseToolbarIcons();
// The icon of that name: the kept one while the register screen is open, else decoded for this call.
plat::Bitmap ToolbarIcon(std::string_view name);

} // namespace tjr
