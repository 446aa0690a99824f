// The random user of the random run: each time the program waits for input, one action a user could
// take on what the screen shows now, written as a UI-script line (so that a failure replays as a
// script): a button or any other control clicked, random Windows-1252 text of any length typed into a
// field, a list line chosen, a key, a menu command, a click at a random point, a scroll bar moved.
#pragma once

#include "platform/api/Handles.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tjr::random {

class ActionChooser {
public:
    explicit ActionChooser(std::uint64_t seed) : rng_(seed) {}

    // The passwords a user of this family knows, typed now and then at a password prompt so that the
    // protected parts are reached too.
    void knowPasswords(std::vector<std::string> passwords) { passwords_ = std::move(passwords); }
    // A control whose press ends the run (the main menu's Exit), pressed only now and then so that runs
    // last; none when null.
    void avoid(plat::Wnd control) { avoided_ = control; }
    // An action on `target`, the window the next action addresses.
    std::string next(plat::Wnd target);

    int below(int n) { return int(rng_() % std::uint64_t(n)); }

private:
    bool endsTheRun(plat::Wnd target, const std::string& line);
    std::string clickControl(plat::Wnd target, const std::vector<plat::Wnd>& controls);
    std::string typeIntoField(plat::Wnd target, const std::vector<plat::Wnd>& fields);
    std::string chooseListLine(plat::Wnd target, const std::vector<plat::Wnd>& lists);
    std::string moveScrollBar(const std::vector<plat::Wnd>& bars);
    std::string menuCommand(plat::Wnd target);
    std::string clickAtRandomPoint(plat::Wnd target);
    std::string pressKey();
    std::string randomText();
    std::string amountText();

    std::mt19937_64 rng_;
    std::vector<std::string> passwords_;
    plat::Wnd avoided_;
};

} // namespace tjr::random
