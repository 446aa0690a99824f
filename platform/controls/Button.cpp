/*
 * Drives every kind of button from one ButtonState per window, which ButtonProc attaches on Create
 * and looks up for later messages. Mouse and Space messages set the press flags, and SetPressed
 * turns a changed look into a repaint or a request to the owner. A press that ends on the button
 * goes on to Click, which notifies the parent; losing the focus or CancelMode ends it without a
 * click.
 */
#include "platform/controls/Button.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/ButtonKinds.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/StylePainter.h"

namespace plat::controls {

// Read from the style on each call, so a kind changed by buttonmsg::SetStyle counts from the next
// message on.
std::uint32_t ButtonType(Wnd w) {
    return GetWindowStyle(w) & buttonstyle::TypeMask;
}

namespace {

bool IsOwnerDrawn(Wnd w) {
    return ButtonType(w) == buttonstyle::OwnerDraw;
}

bool IsDefaultPushButton(Wnd w) {
    return ButtonType(w) == buttonstyle::DefPushButton;
}

// Does nothing when the look is unchanged, so dragging within the button does not repaint on every
// mouse move.
void SetPressed(Wnd w, ButtonState& s, bool pressed) {
    if (s.pressed == pressed) return;
    s.pressed = pressed;
    if (IsOwnerDrawn(w)) {
        RequestOwnerDraw(w, s, drawaction::Select);
    } else {
        InvalidateRect(w, nullptr, false);
    }
}

// The owner of an owner-drawn button is told of focus changes; the other kinds repaint their focus mark.
void FocusChanged(Wnd w, const ButtonState& s) {
    if (IsOwnerDrawn(w)) {
        RequestOwnerDraw(w, s, drawaction::Focus);
    } else {
        InvalidateRect(w, nullptr, false);
    }
}

// An automatic radio button is chosen before its parent hears of the click, so the parent finds the
// group's marks as the user now sees them.
void Click(Wnd w) {
    // Covers buttonmsg::Click too, which arrives without a press: a disabled button neither checks
    // itself nor notifies.
    if (!IsWindowEnabled(w)) return;
    if (ButtonType(w) == buttonstyle::AutoRadioButton) CheckAloneInGroup(w);
    NotifyParent(w, notify::Clicked);
}

// Drops a press in progress without clicking: the focus or the capture went elsewhere.
void CancelPress(Wnd w, ButtonState& s) {
    if (s.mouseDown) {
        s.mouseDown = false;
        // The capture may already belong to another window, which would lose its mouse input if it
        // were released here.
        if (GetCapture() == w) ReleaseCapture();
    }
    s.spaceDown = false;
    SetPressed(w, s, false);
}

void PaintPushButton(Wnd w, const ButtonState& s) {
    PaintDC dc(w);
    dc.selectFont(GetWindowFont(w));
    ButtonLook look;
    look.isDefault = IsDefaultPushButton(w);
    look.pressed = s.pressed;
    look.disabled = !IsWindowEnabled(w);
    look.focused = GetFocus() == w;
    DrawPushButton(dc, GetClientRect(w), GetWindowText(w), look);
}

void Paint(Wnd w, const ButtonState& s) {
    switch (ButtonType(w)) {
    case buttonstyle::CheckBox:
    case buttonstyle::RadioButton:
    case buttonstyle::AutoRadioButton:
        return PaintCheckButton(w, s);
    case buttonstyle::GroupBox:
        return PaintGroupBox(w);
    case buttonstyle::OwnerDraw:
        return PaintOwnerDrawButton(w, s);
    default:
        return PaintPushButton(w, s);
    }
}

// A group box only labels the controls inside it: no press, no click.
bool TakesInput(Wnd w) {
    return ButtonType(w) != buttonstyle::GroupBox;
}

void MouseDown(Wnd w, ButtonState& s) {
    if (!TakesInput(w)) return;
    if (GetFocus() != w) SetFocus(w);
    SetCapture(w);
    s.mouseDown = true;
    SetPressed(w, s, true);
}

void MouseMove(Wnd w, ButtonState& s, std::intptr_t position) {
    if (!s.mouseDown) return;
    // Dragging out drops the look but keeps mouseDown, so dragging back in presses the button
    // again.
    SetPressed(w, s, GetClientRect(w).contains(UnpackPoint(position)));
}

// The release point alone decides on the click. Both mouseDown and pressed are cleared before
// Click, so the parent is notified with the button already up, and s is not used afterwards, since
// the parent's handler may destroy the button.
void MouseUp(Wnd w, ButtonState& s, std::intptr_t position) {
    if (!s.mouseDown) return;
    s.mouseDown = false;
    ReleaseCapture();
    bool inside = GetClientRect(w).contains(UnpackPoint(position));
    SetPressed(w, s, false);
    if (inside) Click(w);
}

void SpaceDown(Wnd w, ButtonState& s) {
    if (s.mouseDown || s.spaceDown || !TakesInput(w)) return; // a held key repeats
    s.spaceDown = true;
    SetPressed(w, s, true);
}

void SpaceUp(Wnd w, ButtonState& s) {
    if (!s.spaceDown) return;
    s.spaceDown = false;
    // Read before SetPressed clears it. If the mouse clicks the button while Space is held,
    // MouseUp has already cleared pressed, so letting go of Space sends no second click.
    bool wasPressed = s.pressed;
    SetPressed(w, s, false);
    if (wasPressed) Click(w);
}

void SetButtonStyle(Wnd w, std::uintptr_t newStyle, bool redraw) {
    // The high 16 bits stay and the low 16 are replaced: style 0x50010003 with newStyle 1 becomes
    // 0x50010001.
    std::uint32_t general = GetWindowStyle(w) & 0xFFFF0000u;
    SetWindowStyle(w, general | (static_cast<std::uint32_t>(newStyle) & 0xFFFFu));
    if (redraw) InvalidateRect(w, nullptr, false);
}

unsigned DialogCode(Wnd w) {
    switch (ButtonType(w)) {
    case buttonstyle::CheckBox:
    case buttonstyle::OwnerDraw:
        return dlgcode::Button;
    case buttonstyle::RadioButton:
    case buttonstyle::AutoRadioButton:
        return dlgcode::Button | dlgcode::RadioButton;
    case buttonstyle::GroupBox:
        return dlgcode::Static;
    }
    // The remaining types count as push buttons, as they do in Paint.
    return dlgcode::Button | (IsDefaultPushButton(w) ? dlgcode::DefPushButton : dlgcode::UndefPushButton);
}

LResult HandleButtonMessage(Wnd w, ButtonState& s, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    switch (id) {
    case buttonmsg::GetCheck:
        return s.checked ? 1 : 0;
    case buttonmsg::SetCheck:
        // Tested before the new value is stored, so setting a mark that is already there repaints
        // nothing. No notification is sent for a mark set this way.
        if (s.checked != (p1 != 0)) InvalidateRect(w, nullptr, false);
        s.checked = p1 != 0;
        return 0;
    case buttonmsg::GetState:
        return s.pressed ? 1 : 0;
    case buttonmsg::SetState:
        // Changes the look without starting a press: mouseDown and spaceDown stay as they are.
        SetPressed(w, s, p1 != 0);
        return 0;
    case buttonmsg::SetStyle:
        SetButtonStyle(w, p1, p2 != 0);
        return 0;
    case buttonmsg::Click:
        Click(w);
        return 0;
    }
    return 0;
}

LResult ButtonProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == msg::Create) {
        AttachState<ButtonState>(w);
        return 0;
    }
    ButtonState* s = FindState<ButtonState>(w);
    if (!s) return DefaultWindowProc(w, id, p1, p2);
    switch (id) {
    case msg::Destroy:
        ReleaseState<ButtonState>(w);
        return 0;
    case msg::Paint:
        Paint(w, *s);
        return 0;
    case msg::EraseBackground:
        return 1; // the face covers the whole button
    case msg::GetDialogCode:
        return DialogCode(w);
    case msg::LButtonDown:
    case msg::LButtonDblClk:
        MouseDown(w, *s);
        return 0;
    case msg::MouseMove:
        MouseMove(w, *s, p2);
        return 0;
    case msg::LButtonUp:
        MouseUp(w, *s, p2);
        return 0;
    case msg::KeyDown:
        if (p1 != key::Space) break;
        SpaceDown(w, *s);
        return 0;
    case msg::KeyUp:
        if (p1 != key::Space) break;
        SpaceUp(w, *s);
        return 0;
    case msg::KillFocus:
        // The press ends first, so an owner's focus request already carries the released state.
        CancelPress(w, *s);
        FocusChanged(w, *s);
        return 0;
    case msg::CancelMode:
        CancelPress(w, *s);
        return 0;
    case msg::SetFocus:
        FocusChanged(w, *s);
        return 0;
    case msg::Enable:
        InvalidateRect(w, nullptr, false);
        return 0;
    case msg::SetText:
    case msg::SetFont: {
        // Default processing runs first so that the repaint finds the new text or font. For
        // SetFont, p2 says whether to repaint; SetText repaints regardless.
        LResult result = DefaultWindowProc(w, id, p1, p2);
        if (id == msg::SetText || p2 != 0) InvalidateRect(w, nullptr, false);
        return result;
    }
    }
    // The range test relies on GetCheck and Click being the lowest and highest button message ids.
    if (id >= buttonmsg::GetCheck && id <= buttonmsg::Click) return HandleButtonMessage(w, *s, id, p1, p2);
    return DefaultWindowProc(w, id, p1, p2);
}

} // namespace

WindowClass ButtonClass() {
    WindowClass c;
    c.name = controlclass::Button;
    c.procedure = ButtonProc;
    // Having no class background goes with ButtonProc answering EraseBackground without erasing.
    c.background = std::nullopt;
    return c;
}

} // namespace plat::controls
