// Every kind of standard control in one dialog, compared pixel for pixel with a reference picture kept
// in the repo (TJR_UPDATE_GOLDEN=1 writes it; a missing one fails).
#include "Golden.h"
#include "SessionFixture.h"

#include "platform/api/Controls.h"
#include "platform/api/Dialog.h"
#include "platform/api/Keys.h"
#include "platform/api/ListBox.h"
#include "platform/api/Resources.h"
#include "platform/controls/StylePainter.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace plat::testing {
namespace {

// Ids that both the template and the code filling or drawing the controls must agree on.
constexpr int OwnerDrawnId = 13;
constexpr int ListId = 50;
constexpr int VerticalBarId = 60;
constexpr int HorizontalBarId = 61;

// One of the program's own icons, read from the source tree; the bytes live as long as the test program.
bool RegisterBankIcon() {
    // Read once, on the first call. The vector is static because RegisterPicture is handed a bare
    // pointer and a size, so the bytes must not move or go away while the picture is in use.
    static const std::vector<unsigned char> bytes = [] {
        std::ifstream in(SourceFolder() / "resources/pictures/C_BANK.png", std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }();
    RegisterPicture("C_BANK", bytes.data(), bytes.size());
    // Loading the icon straight away makes a picture that cannot be used fail here, rather than as
    // a puzzling difference in the comparison.
    return !LoadIcon("C_BANK").isNull();
}

DialogTemplate GalleryDialog() {
    const std::uint32_t tab = style::TabStop;
    const std::uint32_t group = style::Group;
    const std::uint32_t radio = buttonstyle::RadioButton;
    DialogTemplate t;
    t.caption = "Every Control";
    t.x = 10;
    t.y = 12;
    t.cx = 282;
    t.cy = 134;
    // Each row gives class, text, id, x, y, width, height and style. Items that are never
    // addressed share the id -1. For the icon the text is the picture's name, so it must be
    // registered before the dialog is made, and its size is given as 0 by 0.
    t.items = {
        // The first tab stop takes the focus, so its focus mark shows.
        {controlclass::Button, "&Checked", 20, 6, 26, 70, 10, buttonstyle::CheckBox | tab | group},
        {controlclass::Button, "&Unchecked", 21, 6, 38, 70, 10, buttonstyle::CheckBox | tab},
        {controlclass::Button, "Disabled", 22, 6, 50, 70, 10, buttonstyle::CheckBox | tab | style::Disabled},
        {controlclass::Button, "&Frequency", 30, 82, 22, 80, 50, buttonstyle::GroupBox | group},
        {controlclass::Button, "&Weekly", 31, 88, 33, 66, 10, radio | tab | group},
        {controlclass::Button, "&Monthly", 32, 88, 45, 66, 10, radio},
        {controlclass::Button, "&Yearly", 33, 88, 57, 66, 10, radio | style::Disabled},
        {controlclass::Button, "&Push", 10, 6, 6, 50, 14, tab | group},
        {controlclass::Button, "Default", 1, 62, 6, 50, 14, tab | buttonstyle::DefPushButton},
        {controlclass::Button, "Disabled", 11, 118, 6, 50, 14, tab | style::Disabled},
        {controlclass::Button, "", OwnerDrawnId, 174, 6, 50, 14, tab | buttonstyle::OwnerDraw},
        {controlclass::Static, "", -1, 168, 22, 66, 40, staticstyle::BlackFrame},
        {controlclass::Static, "Left", -1, 170, 24, 62, 10, staticstyle::Left},
        {controlclass::Static, "&Centre", -1, 170, 36, 62, 10, staticstyle::Center},
        {controlclass::Static, "Right", -1, 170, 48, 62, 10, staticstyle::Right},
        {controlclass::Static, "", -1, 240, 24, 30, 8, staticstyle::BlackRect},
        {controlclass::Static, "C_BANK", -1, 240, 40, 0, 0, staticstyle::Icon},
        {controlclass::Edit, "Typed text", 40, 6, 80, 100, 12, style::Border | tab},
        {controlclass::Edit, "secret", 41, 6, 96, 100, 12, style::Border | tab | editstyle::Password},
        {controlclass::ListBox, "", ListId, 114, 80, 80, 48, style::Border | style::VScroll | tab},
        {controlclass::ScrollBar, "", VerticalBarId, 202, 80, 10, 48, scrollstyle::Vertical},
        {controlclass::ScrollBar, "", HorizontalBarId, 6, 116, 100, 10, scrollstyle::Horizontal},
    };
    return t;
}

void FillGallery(Wnd dialog) {
    // Marks one enabled and one disabled check box and leaves 21 clear, so the picture holds both
    // marks and both greyed and normal text. Of the radio buttons, Monthly is marked.
    CheckButton(dialog, 20, true);
    CheckButton(dialog, 22, true);
    CheckButton(dialog, 32, true);
    for (const char* line : {"Weekly", "Bi-Weekly", "Monthly", "Bi-Monthly", "Quarterly", "Semi-Annually",
                             "Annually", "One-Time, a line too long for the box"}) {
        ListAddString(dialog, ListId, line);
    }
    // Positions count from 0, so 7 is the last of the eight lines added above.
    ListSetCurSel(dialog, ListId, 7); // the long line, cut at the edge
    for (int bar : {VerticalBarId, HorizontalBarId}) {
        // The range goes first so that position 3 falls inside 0 to 10. That puts the thumb away
        // from both ends.
        SendControlMessage(dialog, bar, scrollmsg::SetRange, PackScrollRange(0, 10), 0);
        SendControlMessage(dialog, bar, scrollmsg::SetPos, 3, 1);
    }
}

// The owner-drawn button as a program draws one: a raised face with a blue square in it.
void DrawOwnerButton(const DrawItemInfo& info) {
    controls::ButtonLook look;
    // The look follows the request's Selected bit, so the same code can draw the button up or
    // down.
    look.pressed = info.state & drawstate::Selected;
    Rect content = controls::DrawButtonFrame(*info.dc, info.rect, look);
    // The square is placed in the area the frame leaves free: 4 pixels from its left and top, 12
    // wide, and 8 less than its height, which leaves 4 below as well.
    Rect square = Rect::fromSize(content.left + 4, content.top + 4, 12, content.height() - 8);
    info.dc->fillRect(square, SolidBrush(Rgb(0, 0, 255)));
}

class ControlGalleryTest : public SessionTest {};

TEST_F(ControlGalleryTest, ADialogWithEveryControlMatchesTheReferencePicture) {
    ASSERT_TRUE(RegisterBankIcon());
    Wnd main = makeWindow("Control Gallery", Rect::fromSize(5, 5, 630, 400));
    pump();
    // Must be set up before DialogBox, which does not return until the dialog ends. The callback
    // takes the picture while the dialog is open and then presses Escape to close it.
    whenIdle([this](frontend::InputSink& sink) {
        gfx::GoldenResult golden = CheckGolden(session().compose(), "controls.png");
        // A mismatch is recorded without leaving the callback, since the Escape below still has to
        // be sent or the dialog would stay open and the test would hang.
        EXPECT_TRUE(golden.passed) << golden.message;
        sink.key(key::Escape, true);
        sink.key(key::Escape, false);
    });
    DialogBox(GalleryDialog(), main, [](Wnd d, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
        switch (id) {
        case msg::InitDialog:
            // The list, marks and scroll bars are filled in before the dialog goes idle, so the
            // picture shows them.
            FillGallery(d);
            return false;
        case msg::DrawItem:
            DrawOwnerButton(*reinterpret_cast<const DrawItemInfo*>(p2));
            return true;
        case msg::Command:
            // Escape arrives here as command 2, which ends the dialog. Other commands are taken as
            // handled and do nothing.
            if (LowWord(p1) == 2) EndDialog(d, 2);
            return true;
        }
        return false;
    });
}

} // namespace
} // namespace plat::testing
