/*
 * Hands a message box's contents to the current session's observer, if one is set; a session must
 * be running, since current() aborts otherwise.
 */
#include "platform/wm/ScriptHooks.h"

#include "platform/wm/Session.h"

namespace plat::wm {

void NoteMessageBox(std::string_view caption, std::string_view text, BoxIcon icon, BoxButtons buttons,
                    int defaultButton) {
    Session& s = Session::current();
    if (s.observer) s.observer->messageBox(caption, text, icon, buttons, defaultButton);
}

} // namespace plat::wm
