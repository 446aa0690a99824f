// Icons on screen: an icon static shows the icon its text names, and a minimized window shows its class
// icon; transparent pixels let what lies beneath show through.
#include "../gfx/PngBytes.h"
#include "ControlsFixture.h"

#include "platform/wm/Frame.h"

namespace plat::testing {
namespace {

// Checks icon drawing by composing the whole screen and reading single pixels. The picture is
// registered once for the suite under a name, and each test then makes a window that refers to it
// by that name, runs the message queue and samples the result. Samples on both sides of the opaque
// part's edge show that the icon is drawn and that its transparent part leaves the background
// alone.
constexpr std::uint32_t Blue = 0xFF0000FFu;

class IconPictureTest : public ControlsTest {
protected:
    static void SetUpTestSuite() {
        // Must come before a window names the picture. The static's text is in lower case, so the
        // lookup has to ignore case.
        gfx::testing::registerPicture("TEST_QUARTER", gfx::testing::quarterIcon(Blue));
    }
};

TEST_F(IconPictureTest, IconStaticTakesTheIconSizeAndDrawsIt) {
    // The rectangle has zero width and height: the control itself has to grow to the icon size.
    Wnd icon =
        makeControl(controlclass::Static, "test_quarter", staticstyle::Icon, Rect::fromSize(10, 8, 0, 0));
    EXPECT_EQ(GetClientRect(icon), Rect::fromSize(0, 0, IconSize, IconSize));
    InvalidateRect(icon, nullptr, true);
    pump();
    const gfx::Image& screen = session().compose();
    Point corner = ClientToScreen(icon, {0, 0});
    EXPECT_EQ(screen.at(corner.x, corner.y), Blue);
    // The opaque part covers offsets 0 to 15 in both directions; 16 is the first transparent
    // column.
    EXPECT_EQ(screen.at(corner.x + 15, corner.y + 15), Blue);
    const std::uint32_t background = GetSysColor(SysColor::WindowBackground).pixel();
    EXPECT_EQ(screen.at(corner.x + 16, corner.y), background);
    EXPECT_EQ(screen.at(corner.x + 31, corner.y + 31), background);
}

TEST_F(IconPictureTest, MinimizedWindowShowsItsClassIconOverTheDesktop) {
    WindowClass c;
    c.name = "IconPictureTestClass";
    c.procedure = DefaultWindowProc;
    c.iconName = "TEST_QUARTER";
    ASSERT_TRUE(RegisterWindowClass(c));
    CreateParams p;
    p.className = c.name;
    p.text = "Minimized";
    p.style = style::Overlapped | style::Visible;
    p.rect = Rect::fromSize(40, 40, 200, 100);
    Wnd w = CreateWindow(p);
    ShowWindow(w, Show::Minimized);
    pump();
    const gfx::Image& screen = session().compose();
    const std::uint32_t desktop = GetSysColor(SysColor::AppWorkspace).pixel();
    Rect slot = wm::IconSlot(0, session().screenSize());
    // The icon is centred across its slot and starts two pixels below the slot's top.
    Point corner{slot.left + (slot.width() - IconSize) / 2, slot.top + 2};
    EXPECT_EQ(screen.at(corner.x, corner.y), Blue);
    EXPECT_EQ(screen.at(corner.x + 15, corner.y + 15), Blue);
    EXPECT_EQ(screen.at(corner.x + 16, corner.y + 16), desktop);
    EXPECT_EQ(screen.at(corner.x + 31, corner.y), desktop);
}

} // namespace
} // namespace plat::testing
