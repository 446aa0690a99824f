// A headless session with the transaction dialog's template open as a plain modeless dialog, made the
// current window, so the register's field, spinner and recall routines can run on its controls. Every
// message box shown meanwhile is recorded, and the beeps are counted.
#pragma once

#include "platform/tests/wm/SessionFixture.h"

#include "common/CurrentWindow.h"
#include "platform/api/Dialog.h"
#include "platform/api/MessageBox.h"
#include "resources/RegisterDialogs.h"

#include <string>
#include <vector>

namespace tjr::testing {

struct BoxSeen {
    std::string caption;
    std::string text;
    plat::BoxIcon icon;
};

class TransactionTemplateSession : public plat::testing::SessionTest, private plat::wm::SessionObserver {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        session().observer = this;
        owner_ = makeWindow("Owner", plat::Rect::fromSize(20, 20, 600, 400));
        dialog_ = plat::CreateDialog(
            DepositWithdrawTemplate(), owner_,
            [](plat::Wnd, plat::MessageId, std::uintptr_t, std::intptr_t) { return false; });
        pump();
        SetCurrentWindow(dialog_);
    }
    void TearDown() override {
        session().observer = nullptr;
        SessionTest::TearDown();
    }

    plat::Wnd control(int id) const { return plat::GetControl(dialog_, id); }
    std::string text(int id) const { return plat::GetControlText(dialog_, id); }
    int focusedId() const { return plat::GetControlId(plat::GetFocus()); }

    plat::Wnd owner_;
    plat::Wnd dialog_;
    std::vector<BoxSeen> boxes_;
    int beeps_ = 0;

private:
    void beeped() override { ++beeps_; }
    void messageBox(std::string_view caption, std::string_view text, plat::BoxIcon icon, plat::BoxButtons,
                    int) override {
        boxes_.push_back({std::string(caption), std::string(text), icon});
    }
};

} // namespace tjr::testing
