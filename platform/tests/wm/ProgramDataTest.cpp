// A program's own value in the data slot of a standard control (SetWindowData) is the program's alone:
// the control keeps its state elsewhere, so it paints, takes input and is destroyed as usual.
#include "ControlsFixture.h"

#include "platform/api/Controls.h"
#include "platform/api/ListBox.h"

#include <functional>
#include <string>
#include <vector>

namespace plat::testing {
namespace {

constexpr int ControlId = 30;
constexpr std::intptr_t ProgramTag = 0x5EED; // no pointer: a control taking it for its state would crash

using ProgramDataTest = ControlsTest;

TEST_F(ProgramDataTest, ControlsWorkWithTheProgramsOwnValueInTheirDataSlot) {
    const struct {
        const char* className;
        std::uint32_t style;
        std::function<void(Wnd)> use;
        std::function<bool(Wnd)> worked;
    } cases[] = {
        {controlclass::Button, buttonstyle::PushButton, [this](Wnd w) { clickAtCentre(w); },
         [this](Wnd w) {
             return commands_ == std::vector<CommandSeen>{{ControlId, notify::Clicked, w.value}};
         }},
        {controlclass::Edit, style::Border,
         [this](Wnd w) {
             SetFocus(w);
             type("abc");
         },
         [](Wnd w) { return GetWindowText(w) == "abc"; }},
        {controlclass::ListBox, style::Border,
         [this](Wnd) {
             ListAddString(parent_, ControlId, "first");
             ListAddString(parent_, ControlId, "second");
             ListSetCurSel(parent_, ControlId, 1);
         },
         [this](Wnd) {
             return ListGetText(parent_, ControlId, ListGetCurSel(parent_, ControlId)) == "second";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        Wnd control = makeControl(c.className, "", c.style, Rect::fromSize(10, 10, 120, 40),
                                  StockFont::System, ControlId);
        SetWindowData(control, ProgramTag);
        repaint(control);
        c.use(control);
        EXPECT_TRUE(c.worked(control));
        EXPECT_EQ(GetWindowData(control), ProgramTag);
        DestroyWindow(control);
        pump();
        EXPECT_FALSE(IsWindow(control));
    }
}

} // namespace
} // namespace plat::testing
