// The message box's 32 x 32 icons, drawn from simple shapes: stop (a red disc with a white bar),
// question (a speech balloon with a '?') and information (a balloon with an 'i'). The message box shows
// them through a small control of its own, whose window style holds the BoxIcon value.
#pragma once

#include "platform/api/Drawing.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Window.h"

namespace plat::controls {

constexpr int BoxIconSize = 32;
constexpr const char* BoxIconClassName = "#MessageBoxIcon";

// Draws the icon with its top-left corner at (x, y); BoxIcon::None draws nothing.
void DrawBoxIcon(DeviceContext& dc, int x, int y, BoxIcon icon);

WindowClass BoxIconClass();

} // namespace plat::controls
