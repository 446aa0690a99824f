/*
 * Gives the dialogs a capped read of a field and a way to send the user back to one.
 */
#include "admin/DialogFields.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"

namespace tjr {

std::string ReadField(plat::Wnd dialog, int id, std::size_t maxChars) {
    return plat::GetControlText(dialog, id).substr(0, maxChars);
}

void FocusAndSelect(plat::Wnd dialog, int id) {
    plat::Wnd field = plat::GetControl(dialog, id);
    plat::SetFocus(field);
    // A selection from 0 to -1 covers the whole text, whatever its length.
    plat::SendMessage(field, plat::editmsg::SetSel, 0, -1);
}

} // namespace tjr
