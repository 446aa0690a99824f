/*
 * Lets a print job be cancelled and holds back whatever would end the program meanwhile. The
 * dialog, the abort procedure and the watch share the flag printAborted. Messages reach hold from
 * the abort procedure's loop or from the installed filter, and the destructor posts the kept ones
 * again in order of arrival. Only one watch can be active at a time, since each constructor
 * overwrites activeWatch.
 */
#include "goals/PrintAbort.h"

#include "common/CurrentWindow.h"
#include "common/DialogPlumbing.h"
#include "platform/api/Dialog.h"
#include "resources/PrintDialogs.h"
#include "state/ProgramState.h"

namespace tjr {

bool printAborted = false;

namespace {

// The watch of the job that prints, and the PRINT_ABORT dialog it serves.
PrintJobWatch* activeWatch = nullptr;
plat::Wnd abortDialog;

bool EndsProgram(const plat::Message& m) {
    if (m.id == plat::msg::Quit) return true;
    if (!program.mainWindow || m.window != program.mainWindow) return false;
    return m.id == plat::msg::Close || (m.id == plat::msg::SysCommand && int(m.p1) == plat::syscmd::Close);
}

} // namespace

bool PrintAbortDialogProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t, std::intptr_t) {
    SetCurrentWindow(dialog);
    if (id == plat::msg::InitDialog) {
        CentreDialog();
        return true;
    }
    if (id == plat::msg::Command) {
        printAborted = true;
        plat::EndDialog(dialog, printabort::kCancelButton);
        return true;
    }
    return false;
}

bool PrintAbortProcedure() {
    plat::Message m;
    // The flag is tested first, so that after a cancel no further message is taken off the queue.
    while (!printAborted && plat::PeekMessage(m, plat::Peek::Remove)) {
        if (activeWatch && activeWatch->hold(m)) break;
        if (abortDialog && plat::IsDialogMessage(abortDialog, m)) continue;
        plat::TranslateMessage(m);
        plat::DispatchMessage(m);
    }
    return !printAborted;
}

PrintJobWatch::PrintJobWatch() {
    printAborted = false;
    activeWatch = this;
    filter_ = plat::InstallMessageFilter(
        [this](int code, plat::Message& m) { return hold(m) || plat::CallNextFilter(filter_, code, m); });
}

PrintJobWatch::~PrintJobWatch() {
    // The filter refers to this watch, so it has to go before the watch does.
    plat::RemoveMessageFilter(filter_);
    activeWatch = nullptr;
    abortDialog = {};
    for (const plat::Message& m : held_) {
        if (m.id == plat::msg::Quit) {
            // A quit message belongs to no window, so it is posted again by its exit code alone.
            plat::PostQuitMessage(int(m.p1));
        } else {
            plat::PostMessage(m.window, m.id, m.p1, m.p2);
        }
    }
}

void PrintJobWatch::watchDialog(plat::Wnd dialog) {
    abortDialog = dialog;
}

bool PrintJobWatch::hold(const plat::Message& m) {
    if (!EndsProgram(m)) return false;
    held_.push_back(m);
    printAborted = true;
    return true;
}

} // namespace tjr
