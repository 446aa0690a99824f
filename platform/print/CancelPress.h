// The printcancel fault setting's press: a user's click on the Cancel button of the program's printing
// dialog, for tests of a program's cancel path.
#pragma once

namespace plat::print {

// Clicks the centre of the Cancel button (control 2) of the topmost visible, enabled top-level window that
// has one, through the session's input queue as the mouse would; the program sees it when it next reads
// its messages. False when there is no session or no such button.
bool PressPrintCancel();

} // namespace plat::print
