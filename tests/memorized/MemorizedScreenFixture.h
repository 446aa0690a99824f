// The register screen of account 1 with memorized transactions, and input for the memorized list and
// editor given by control id: each action runs on the dialog in front the next time the program waits.
#pragma once

#include "common/CurrentWindow.h"
#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/api/ListBox.h"
#include "tests/register/RegisterScreenFixture.h"

#include <functional>
#include <string>

namespace tjr::testing {

class MemorizedScreenTest : public RegisterScreenTest {
protected:
    // Adds a memorized transaction to the account's slot (before the register is entered).
    void giveMemorized(std::uint8_t kind, const std::string& description, Amount amount,
                       int frequency = kNoSchedule, ShortDate next = {0, 0, 0}) {
        MemorizedEntry& m = account().memorizedEntry(++account().memorizedCount);
        m = MemorizedEntry{};
        m.kind = kind;
        m.description = PaddedDescription(description);
        m.amount = amount;
        m.frequency = std::uint8_t(frequency);
        m.nextDate = next;
    }
    // Transactions "M01".."Mnn", deposits without a schedule.
    void giveMemorizedCount(int count) {
        for (int n = 1; n <= count; ++n)
            giveMemorized(kDeposit, (n < 10 ? "M0" : "M") + std::to_string(n), 100 * n);
    }

    void enterRegister() {
        enter();
        SetCurrentWindow(program.mainWindow);
    }

    // Runs `action` on the dialog in front when the program next waits for input.
    void whenShown(std::function<void(plat::Wnd dialog)> action) {
        whenIdle([action](plat::frontend::InputSink&) { action(plat::GetActiveWindow()); });
    }
    void whenIdleClickControl(int id) {
        whenIdleClick([id] { return plat::GetControl(plat::GetActiveWindow(), id); });
    }
    void whenIdleDoubleClickLine(int listId, int line) {
        whenIdle([listId, line](plat::frontend::InputSink& s) {
            const plat::Wnd list = plat::GetControl(plat::GetActiveWindow(), listId);
            plat::Rect item;
            plat::SendMessage(list, plat::listmsg::GetItemRect, std::uintptr_t(line),
                              reinterpret_cast<std::intptr_t>(&item));
            const plat::Point at = plat::ClientToScreen(list, {item.left + 10, item.top + item.height() / 2});
            for (int i = 0; i < 2; ++i) {
                s.mouseButton(at, true);
                s.mouseButton(at, false);
            }
        });
    }
    void whenIdleSetText(int id, const std::string& text) {
        whenShown([id, text](plat::Wnd dialog) { plat::SetControlText(dialog, id, text); });
    }
    void whenIdleKeys(std::vector<int> keys) {
        whenIdle([keys](plat::frontend::InputSink& s) {
            for (int k : keys) {
                s.key(k, true);
                s.key(k, false);
            }
        });
    }

    std::string memorizedDescription(int slot) {
        std::string d = workingCopy.memorizedEntry(slot).description.padded();
        return d.erase(d.find_last_not_of(' ') + 1);
    }
};

} // namespace tjr::testing
