// Moving a top-level window by hand. An outline of the window follows the mouse (a drag by the caption)
// or the arrow keys (the system menu's Move), and the window lands where the outline is left; the windows
// below repaint what it uncovers. While the move runs the loop reads the messages itself: input works
// the outline, everything else is dispatched as usual, so programs still paint and their timers run.
#pragma once

#include "platform/api/Geometry.h"
#include "platform/gfx/Image.h"
#include "platform/wm/WindowObject.h"

namespace plat::wm {

class Session;

// Windows with a caption move, unless maximized or shown as an icon.
bool CanMove(const WindowObject& w);

// Where a window at `wanted` may go: its caption stays on the screen, its whole height and at least
// MinCaptionOnScreen pixels of its width (all of it when it is narrower).
inline constexpr int MinCaptionOnScreen = 32;
Rect KeepCaptionOnScreen(const WindowObject& w, Rect wanted, Size screen);

// From the default window procedure: the button went down on the caption at `grab` (screen) and the
// window holds the capture. The window moves when the mouse moved before the release.
void TrackMoveFromMouse(Session& s, WindowObject& w, Point grab);
// From the default window procedure: the system menu's Move. Arrows move the outline, Enter places the
// window there, Escape leaves it where it was.
void TrackMoveFromKeyboard(Session& s, WindowObject& w);

// Draws the outline of `frame` (band coordinates) into a band of the screen: a band this thick along its
// edges.
inline constexpr int MoveOutlineThickness = 2;
void DrawMoveOutline(gfx::Image& band, const Rect& frame);

} // namespace plat::wm
