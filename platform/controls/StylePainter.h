// The standard look of the controls: bevels, push-button faces and the keyboard focus mark, drawn the
// same way for the platform's buttons and for owner-drawn buttons that want to look like them.
//
// Everything is drawn inside the given rectangle with the system colours; texts use the font selected in
// the device context.
#pragma once

#include "platform/api/Drawing.h"

#include <string_view>

namespace plat::controls {

enum class BevelKind {
    Raised, // light on top and left, shadow on bottom and right
    Sunken  // the other way round
};

// A bevel `depth` lines deep along the inside of r.
void DrawBevel(DeviceContext& dc, const Rect& r, BevelKind kind, int depth);

// The dotted rectangle of the keyboard focus: every other pixel of its outline, starting at the corner,
// in the window text colour or, over a highlight, in the colour given.
void DrawFocusMark(DeviceContext& dc, const Rect& r);
void DrawFocusMark(DeviceContext& dc, const Rect& r, Color c);

struct ButtonLook {
    bool isDefault = false; // the thicker outline of the default push button
    bool pressed = false;
    bool disabled = false; // grey text
    bool focused = false;  // focus mark around the text
};

// Outline with rounded corners, bevel and face; returns the rectangle the content belongs in (shifted
// right and down while pressed, so the content moves with the face).
Rect DrawButtonFrame(DeviceContext& dc, const Rect& r, const ButtonLook& look);

// The label centred in content, with the focus mark around it when focused.
void DrawButtonLabel(DeviceContext& dc, const Rect& content, std::string_view text, const ButtonLook& look);

// How wide a label shows whole on a push button of width r: inside the default button's thicker
// outline and the bevel, which any push button may get when it takes the focus.
int PushButtonTextRoom(const Rect& r);
// A whole push button: frame and label.
void DrawPushButton(DeviceContext& dc, const Rect& r, std::string_view text, const ButtonLook& look);

} // namespace plat::controls
