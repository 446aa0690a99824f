// Running a dialog of the program. The plumbing every dialog shares is done here, so that a dialog's
// own handler holds only what that dialog decides:
// - each message makes the dialog the current window;
// - when it opens, a dialog with a help topic installs the F1 hook, and every dialog centres itself
//   over its owner;
// - the help request opens the dialog's topic;
// - when it ends, the hook is removed and the caller's current window comes back;
// - a dialog opened while the caller's dialog holds the hook takes the hook from it and gives it back
//   after, so F1 always serves the innermost open dialog that uses it.
#pragma once

#include "platform/api/Dialog.h"
#include "platform/api/Handles.h"

#include <functional>

namespace tjr {

// The topic of a dialog that answers no F1 (ABOUTBOX, PASSWORD_CONFIRM).
inline constexpr int kNoHelpTopic = 0;

// What the dialog decides for itself: called with every message after the plumbing has seen it, and
// returns true when it handled the message. It ends the dialog with plat::EndDialog.
using DialogHandler =
    std::function<bool(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2)>;

// Runs the modal dialog of `dialogTemplate` owned by `owner` and returns the value it ended with (-1
// when it could not be opened).
int RunProgramDialog(const plat::DialogTemplate& dialogTemplate, plat::Wnd owner, int helpTopic,
                     DialogHandler handler);

// How a dialog that is either confirmed or cancelled ended.
enum class DialogResult {
    Ok,
    Cancel // Cancel, Escape, Close, or a dialog that could not open
};

// Runs such a dialog, which ends with plat::dialogid::Ok or Cancel, as RunProgramDialog does.
DialogResult RunOkCancelDialog(const plat::DialogTemplate& dialogTemplate, plat::Wnd owner, int helpTopic,
                               DialogHandler handler);

// Runs what opens a nested dialog or box from `dialog`: the help hook is handed to the nested one
// (removed before, installed for `dialog` again after) and `dialog` is the current window afterwards.
void RunNested(plat::Wnd dialog, const std::function<void()>& nested);

// Keeps the current window of the scope's start and makes it current again when the scope ends.
class CurrentWindowScope {
public:
    CurrentWindowScope();
    ~CurrentWindowScope();
    CurrentWindowScope(const CurrentWindowScope&) = delete;
    CurrentWindowScope& operator=(const CurrentWindowScope&) = delete;

private:
    plat::Wnd saved_;
};

} // namespace tjr
