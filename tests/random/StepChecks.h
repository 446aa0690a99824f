// What the random run checks after every step, on the program's own state in memory: the records'
// invariants, and with a supervisor password set what a child must not reach; and at the end of a
// run, the saved data file against the image in memory. Each check gives the fault it found, or an
// empty text.
#pragma once

#include "platform/api/Handles.h"
#include "store/DataImage.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tjr::random {

// The data as the program sees it now: every slot in use, the current account's from the working copy
// while its register is open (its slot is brought back only when the register is left).
DataImage LiveImage();

// Counts within limits, codes, texts and amounts within bounds, valid dates, entries in date order,
// the balance from the opening balance and the entries, goal descriptions unique ignoring case,
// memorized transactions in the order of their descriptions; unique account names; the register's
// running balances while it is open.
std::string RecordFaults(const DataImage& live);

// The saved KIDSDATA.TJR of the current folder loads, and to what `image` loads to.
std::string SavedFileFaults(const DataImage& image);

// The checks that compare a step with the one before it: with a supervisor password set, no master
// reset code in the profile, and outside supervisor mode no change to an account the child may not
// update, no administration dialog and neither supervisor mode nor a protected account reached
// without its password.
class ProtectionWatch {
public:
    ProtectionWatch();
    // The state once start-up is done; the catch-up of start-up changes any account by design.
    void start();
    // After a step; `target` is the window the next action addresses.
    std::string afterStep(plat::Wnd target);

private:
    void recordPasswordEntries();
    std::string faultsSince(const DataImage& now) const;

    std::unique_ptr<DataImage> before_;
    bool supervisorModeBefore_ = false;
    int modeBefore_ = 0;
    std::set<std::uint32_t> adminDialogsBefore_;
    // The normalised texts of password prompts since the main menu was last alone on the screen.
    std::vector<std::string> passwordEntries_;
};

} // namespace tjr::random
