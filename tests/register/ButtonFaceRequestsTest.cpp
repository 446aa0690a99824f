// Which owner-draw requests the register's toolbar buttons and the calculator and calendar buttons (in
// the main window and in an entry dialog) answer, and with which face.
#include "tests/register/RegisterScreenFixture.h"

#include "entry/AccessoryButtons.h"
#include "register/Toolbar.h"

#include <gtest/gtest.h>

#include <functional>

namespace tjr {
namespace {

using testing::RegisterScreenTest;

enum class Drawn {
    Nothing,
    Raised,
    Pressed
};

struct Request {
    unsigned action;
    bool focus;
    bool pressed;
    Drawn face;
};

// A full redraw draws the face of the pressed state whatever the focus; a selection change draws it only
// on the focused button; a change of focus alone draws nothing.
constexpr Request kRequests[] = {
    {plat::drawaction::DrawEntire, false, false, Drawn::Raised},
    {plat::drawaction::DrawEntire, false, true, Drawn::Pressed},
    {plat::drawaction::DrawEntire, true, false, Drawn::Raised},
    {plat::drawaction::DrawEntire, true, true, Drawn::Pressed},
    {plat::drawaction::Select, false, false, Drawn::Nothing},
    {plat::drawaction::Select, false, true, Drawn::Nothing},
    {plat::drawaction::Select, true, false, Drawn::Raised},
    {plat::drawaction::Select, true, true, Drawn::Pressed},
    {plat::drawaction::Focus, false, false, Drawn::Nothing},
    {plat::drawaction::Focus, false, true, Drawn::Nothing},
    {plat::drawaction::Focus, true, false, Drawn::Nothing},
    {plat::drawaction::Focus, true, true, Drawn::Nothing},
};

struct Button {
    const char* name;
    int id;
    plat::Size size;
    std::function<void(const plat::DrawItemInfo&)> draw;
};

TEST_F(RegisterScreenTest, OwnerDrawnButtonsAnswerEachRequestWithTheFaceOfTheirState) {
    const plat::Wnd dialog = makeWindow("Deposit", plat::Rect{100, 100, 400, 300});
    const int toolWidth = 17 * program.metrics.sysCharWidth;
    const Button buttons[] = {
        {"Deposit in the toolbar",
         kDepositButtonId,
         {toolWidth, program.registerLayout.toolButtonHeight},
         [](const plat::DrawItemInfo& r) { DrawToolButton(r); }},
        {"calculator in the main window",
         kCalculatorButtonId,
         {38, 38},
         [](const plat::DrawItemInfo& r) { DrawAccessoryButton(program.mainWindow, true, r); }},
        {"calendar in an entry dialog",
         kCalendarButtonId,
         {38, 38},
         [dialog](const plat::DrawItemInfo& r) { DrawAccessoryButton(dialog, false, r); }},
    };
    const plat::Color untouched = plat::Rgb(1, 2, 3);
    for (const Button& button : buttons) {
        for (const Request& c : kRequests) {
            plat::Bitmap bitmap = plat::Bitmap::create(button.size.width + 8, button.size.height + 8);
            plat::MemoryDC dc(bitmap);
            dc.fillRect(plat::Rect{0, 0, button.size.width + 8, button.size.height + 8},
                        plat::SolidBrush(untouched));
            plat::DrawItemInfo request;
            request.controlId = button.id;
            request.action = c.action;
            request.state =
                (c.focus ? plat::drawstate::Focus : 0) | (c.pressed ? plat::drawstate::Selected : 0);
            request.dc = &dc;
            request.rect = plat::Rect::fromSize(4, 4, button.size.width, button.size.height);
            button.draw(request);
            // The face's top line tells the three apart: white raised, the shadow pressed.
            const plat::Color expected = c.face == Drawn::Nothing  ? untouched
                                         : c.face == Drawn::Raised ? plat::colors::White
                                                                   : plat::Rgb(128, 128, 128);
            EXPECT_EQ(dc.getPixel(request.rect.left + 5, request.rect.top + 1), expected)
                << button.name << ": action " << c.action << (c.focus ? ", focus" : "")
                << (c.pressed ? ", pressed" : "");
        }
    }
}

} // namespace
} // namespace tjr
