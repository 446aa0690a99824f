#include "entry/ButtonFaces.h"

#include "state/ProgramState.h"
#include "state/SharedDrawing.h"

#include <gtest/gtest.h>

namespace tjr {
namespace {

// Which owner-draw requests get a face: every full draw, and a selection change with the focus
// (pressed or released); focus changes are left alone.
TEST(FaceFor, AnswersFullDrawsAndSelectionChangesWithTheFocus) {
    namespace action = plat::drawaction;
    namespace state = plat::drawstate;
    struct Case {
        unsigned action;
        unsigned state;
        ButtonFace face;
    } cases[] = {
        {action::DrawEntire, 0, ButtonFace::Raised},
        {action::DrawEntire, state::Focus, ButtonFace::Raised},
        {action::DrawEntire, state::Selected, ButtonFace::Pressed},
        {action::DrawEntire, state::Focus | state::Selected, ButtonFace::Pressed},
        {action::Select, state::Focus, ButtonFace::Raised},
        {action::Select, state::Focus | state::Selected, ButtonFace::Pressed},
        {action::Select, state::Selected, ButtonFace::None},
        {action::Select, 0, ButtonFace::None},
        {action::Focus, state::Focus, ButtonFace::None},
        {action::Focus, 0, ButtonFace::None},
    };
    for (const Case& c : cases) {
        plat::DrawItemInfo request;
        request.action = c.action;
        request.state = c.state;
        EXPECT_EQ(FaceFor(request), c.face) << "action " << c.action << " state " << c.state;
    }
}

// The two faces on a 20 x 20 button, at the pixels that tell them apart.
TEST(DrawButtonFace, RaisedHasLightAndShadowedEdgesAndPressedAShadowAtTopLeft) {
    CreateSharedDrawing(plat::colors::White);
    const plat::Color grey = plat::Rgb(192, 192, 192);
    const plat::Color shadow = plat::Rgb(128, 128, 128);
    struct Probe {
        int x, y;
        plat::Color raised, pressed;
    } probes[] = {
        {0, 0, plat::colors::Black, plat::colors::Black}, // the outline
        {5, 1, plat::colors::White, shadow},              // the top line
        {5, 2, plat::colors::White, grey},
        {1, 5, plat::colors::White, shadow}, // the left line
        {2, 5, plat::colors::White, grey},
        {5, 18, shadow, grey}, // the bottom edge
        {18, 5, shadow, grey}, // the right edge
        {10, 10, grey, grey},  // the face
    };
    for (ButtonFace face : {ButtonFace::Raised, ButtonFace::Pressed}) {
        plat::Bitmap bitmap = plat::Bitmap::create(20, 20);
        plat::MemoryDC dc(bitmap);
        DrawButtonFace(dc, plat::Rect{0, 0, 20, 20}, face);
        for (const Probe& p : probes) {
            EXPECT_EQ(dc.getPixel(p.x, p.y), face == ButtonFace::Raised ? p.raised : p.pressed)
                << (face == ButtonFace::Raised ? "raised" : "pressed") << " at " << p.x << "," << p.y;
        }
    }
}

} // namespace
} // namespace tjr
