/*
 * Leaves the look of a button to its parent: the state is gathered into flags and sent with a
 * device context in a DrawItem message. A paint asks for the whole button, while RequestOwnerDraw
 * passes on the caller's action outside painting.
 */
#include "platform/controls/ButtonKinds.h"

#include "platform/api/Controls.h"

namespace plat::controls {

namespace {

unsigned DrawState(Wnd w, const ButtonState& s) {
    unsigned state = 0;
    if (s.pressed) state |= drawstate::Selected;
    if (GetFocus() == w) state |= drawstate::Focus;
    if (!IsWindowEnabled(w)) state |= drawstate::Disabled;
    return state;
}

void SendDrawItem(Wnd w, DeviceContext& dc, unsigned action, unsigned state) {
    Wnd parent = GetParent(w);
    if (!parent) return;
    DrawItemInfo info;
    info.controlId = GetControlId(w);
    info.item = w;
    info.action = action;
    info.state = state;
    // Points at the caller's local context, so the parent can use it only until SendMessage
    // returns.
    info.dc = &dc;
    info.rect = GetClientRect(w);
    SendMessage(parent, msg::DrawItem, static_cast<unsigned>(info.controlId),
                reinterpret_cast<std::intptr_t>(&info));
}

} // namespace

void PaintOwnerDrawButton(Wnd w, const ButtonState& s) {
    PaintDC dc(w);
    SendDrawItem(w, dc, drawaction::DrawEntire, DrawState(w, s));
}

void RequestOwnerDraw(Wnd w, const ButtonState& s, unsigned action) {
    if (!IsWindowVisible(w)) return; // its next paint draws it whole
    ClientDC dc(w);
    SendDrawItem(w, dc, action, DrawState(w, s));
}

} // namespace plat::controls
