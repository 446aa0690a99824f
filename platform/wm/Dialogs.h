// The dialog manager's insides: the state every dialog window carries and the modal loop.
#pragma once

#include "platform/api/Dialog.h"
#include "platform/wm/WindowObject.h"

namespace plat::wm {

struct DialogState {
    DialogProc procedure;
    bool modal = false;
    bool ended = false;
    int result = 0;
    LResult messageResult = 0;
    int templateDefault = 1; // the default push button of the template
    int currentDefault = 1;  // moves to a push button while it has the focus
};

void RegisterDialogClass();
// Runs a modal dialog whose loop passes every message to the message filters with filterCode first.
int RunModalDialog(const DialogTemplate& tmpl, Wnd owner, DialogProc proc, std::intptr_t param,
                   int filterCode);
// The default push button follows the focus among push buttons and returns to the template's otherwise.
void UpdateDefaultButton(WindowObject& dialog, Wnd focus);
// The window rectangle that gives a window of this style the client rectangle given.
Rect WindowRectForClient(std::uint32_t style, const Rect& client);

} // namespace plat::wm
