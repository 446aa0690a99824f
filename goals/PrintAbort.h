// Stopping a print job: the PRINT_ABORT dialog's procedure, the abort procedure that the printer calls
// while it produces a page, and the hold on whatever would end the program while a report prints.
#pragma once

#include "platform/api/Handles.h"
#include "platform/api/Messages.h"
#include "platform/api/Window.h"

#include <cstdint>
#include <vector>

namespace tjr {

// Set by PRINT_ABORT's Cancel (or a held end of the program), read by the abort procedure.
extern bool printAborted;

// PRINT_ABORT's procedure: answers its initialisation (centred over its owner); any command (Cancel,
// Enter, Escape) sets printAborted and ends the dialog's part, which hides it until the report destroys
// it: a dialog left open would keep the session's ending from reaching the main window.
bool PrintAbortDialogProc(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2);

// Hands on the waiting messages of every window, PRINT_ABORT's keys to the dialog, until none waits or
// the job is cancelled; true to go on printing.
bool PrintAbortProcedure();

// Lives from the start of a print job to the end of its clean-up. While it lives, printAborted starts
// false, and the messages that would end the program under the report's feet (the quit message, or a
// close of the main window) are held back wherever they are met, in the abort procedure or in the loop
// of a message box the report shows, and cancel the job. Once the report has put everything back, the
// hold ends and posts them again, so the program ends as it always does, saving its data.
class PrintJobWatch {
public:
    PrintJobWatch();
    ~PrintJobWatch();
    PrintJobWatch(const PrintJobWatch&) = delete;
    PrintJobWatch& operator=(const PrintJobWatch&) = delete;

    // The PRINT_ABORT dialog whose keys the abort procedure passes to it; none while it is not open.
    void watchDialog(plat::Wnd dialog);
    // True, and the message kept and the job cancelled, when it would end the program.
    bool hold(const plat::Message& m);

private:
    std::vector<plat::Message> held_;
    plat::FilterId filter_ = 0;
};

} // namespace tjr
