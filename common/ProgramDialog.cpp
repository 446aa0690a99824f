/*
 * Runs modal dialogs with one shared procedure in front of each dialog's own handler, and passes
 * the current window and the help hook between nested dialogs. RunProgramDialog takes the hook
 * from a caller that holds it, RunWithPlumbing opens the dialog and cleans up after it, and
 * PlumbedProc sees each message before the handler does. On the way out the caller's window
 * becomes current first and its hook is installed second, because InstallHelpHook is given no
 * window.
 */
#include "common/ProgramDialog.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"

#include <utility>

namespace tjr {

namespace {

bool UsesHelp(int helpTopic) {
    return helpTopic != kNoHelpTopic;
}

// The shared part of every dialog's procedure, in front of the dialog's own handler.
bool PlumbedProc(int helpTopic, const DialogHandler& handler, plat::Wnd dialog, plat::MessageId id,
                 std::uintptr_t p1, std::intptr_t p2) {
    // Comes first because CentreDialog and helpers such as GetControlRect take no window and need
    // this dialog to be the current one.
    SetCurrentWindow(dialog);
    if (id == plat::msg::InitDialog) {
        if (UsesHelp(helpTopic)) InstallHelpHook();
        CentreDialog();
    } else if (id == HelpRequestMessage && UsesHelp(helpTopic)) {
        ShowHelpTopic(helpTopic);
        return true;
    }
    return handler(dialog, id, p1, p2);
}

// Runs the dialog with the caller's current window kept; the dialog's own hook goes with it.
int RunWithPlumbing(const plat::DialogTemplate& dialogTemplate, plat::Wnd owner, int helpTopic,
                    const DialogHandler& handler) {
    // Its destructor runs on return, so the caller's window is current again before
    // RunProgramDialog reinstalls the hook.
    CurrentWindowScope callerWindow;
    plat::Wnd opened;
    int result =
        plat::DialogBox(dialogTemplate, owner,
                        [&](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                            opened = dialog;
                            return PlumbedProc(helpTopic, handler, dialog, id, p1, p2);
                        });
    // Removes the hook only while it still belongs to this dialog; opened stays empty when no
    // message ever reached the procedure.
    if (opened && HookedDialog() == opened) RemoveHelpHook();
    return result;
}

} // namespace

int RunProgramDialog(const plat::DialogTemplate& dialogTemplate, plat::Wnd owner, int helpTopic,
                     DialogHandler handler) {
    const plat::Wnd caller = CurrentWindow();
    // An empty current window must not count as hooked, even if HookedDialog is empty as well.
    const bool callerHooked = caller && HookedDialog() == caller;
    if (callerHooked) RemoveHelpHook();
    int result = RunWithPlumbing(dialogTemplate, owner, helpTopic, handler);
    if (callerHooked) InstallHelpHook();
    return result;
}

DialogResult RunOkCancelDialog(const plat::DialogTemplate& dialogTemplate, plat::Wnd owner, int helpTopic,
                               DialogHandler handler) {
    const int ended = RunProgramDialog(dialogTemplate, owner, helpTopic, std::move(handler));
    // Any value other than Ok counts as Cancel, the -1 of a failed opening included.
    return ended == plat::dialogid::Ok ? DialogResult::Ok : DialogResult::Cancel;
}

void RunNested(plat::Wnd dialog, const std::function<void()>& nested) {
    // The hook is removed and installed without asking whether the dialog held it, so this is for
    // dialogs that have a help topic.
    RemoveHelpHook();
    nested();
    SetCurrentWindow(dialog);
    InstallHelpHook();
}

CurrentWindowScope::CurrentWindowScope() : saved_(CurrentWindow()) {}

CurrentWindowScope::~CurrentWindowScope() {
    SetCurrentWindow(saved_);
}

} // namespace tjr
