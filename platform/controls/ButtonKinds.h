// The kinds of the "Button" class beside the push button. One window procedure (Button.cpp) tracks
// presses and clicks for every kind; each kind supplies its own painting:
//   check boxes and radio buttons (CheckButton.cpp): a mark at the left, the text at its right;
//   group boxes (GroupBox.cpp): a frame with the text in a gap of its top line; they take no input;
//   owner-drawn buttons (OwnerDrawButton.cpp): the parent draws them on msg::DrawItem requests.
#pragma once

#include "platform/api/Window.h"

#include <cstdint>

namespace plat::controls {

struct ButtonState {
    bool pressed = false;   // the pressed look
    bool mouseDown = false; // the mouse is captured since a press inside the button
    bool spaceDown = false; // Space was pressed while the button had the focus
    bool checked = false;   // the mark of check boxes and radio buttons
};

// buttonstyle::PushButton, CheckBox, ... from the window's style.
std::uint32_t ButtonType(Wnd w);

void PaintCheckButton(Wnd w, const ButtonState& s);
void PaintGroupBox(Wnd w);

// How wide a text the kind's painting shows whole, in pixels.
int CheckButtonTextRoom(Wnd w);
int GroupBoxTextRoom(Wnd w);

// A full draw request (drawaction::DrawEntire) in a PaintDC, from msg::Paint.
void PaintOwnerDrawButton(Wnd w, const ButtonState& s);
// A selection or focus change request (drawaction::Select or Focus) drawn at once in a ClientDC.
void RequestOwnerDraw(Wnd w, const ButtonState& s, unsigned action);

} // namespace plat::controls
