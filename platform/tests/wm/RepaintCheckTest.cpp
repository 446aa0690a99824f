// The repaint check of UI scripts: a pixel that a window draws between its paints and that its paint
// would not draw again fails the line that made it, with that pixel's rectangle and both pictures; a
// picture marked as drawn once is left out; the check itself changes nothing the program could notice.
#include "SessionFixture.h"

#include "platform/frontend/ScriptRunner.h"
#include "platform/gfx/Png.h"
#include "platform/tests/support/ScratchFolder.h"
#include "platform/wm/ProgramExit.h"

#include <cstdio>

namespace plat::testing {
namespace {

constexpr Point Stale{40, 30}; // client coordinates of the window

class RepaintCheckTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        window_ = makeWindow("Canvas", Rect::fromSize(100, 50, 300, 200),
                             [this](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) -> LResult {
                                 if (id == msg::Paint) {
                                     PaintDC dc(w);
                                     dc.fillRect(GetClientRect(w), stock::WhiteBrush);
                                     dc.textOut(4, 4, "Canvas");
                                     return 0;
                                 }
                                 if (id == msg::LButtonDown) {
                                     // Drawn straight into the window, and never by its paint.
                                     ClientDC dc(w);
                                     dc.setPixel(Stale.x, Stale.y, colors::Black);
                                     if (markDrawnOnce_)
                                         MarkDrawnOnce(w, Rect::fromSize(Stale.x, Stale.y, 1, 1));
                                     return 0;
                                 }
                                 return DefaultWindowProc(w, id, p1, p2);
                             });
    }

    // Runs the script against the window with the check on: the transcript it wrote.
    std::string run(const std::string& text) {
        auto script = script::ParseScript(text);
        EXPECT_TRUE(script) << script.error();
        if (!script) return {};
        std::FILE* file = std::tmpfile();
        {
            sys::Transcript transcript(file);
            frontend::ScriptRunner runner(std::move(*script), transcript, frontend_);
            runner.attach(session());
            runner.checkRepaints(pictures_.path().string());
            Message m;
            try {
                while (GetMessage(m))
                    DispatchMessage(m);
            } catch (const wm::ProgramExit&) {
            }
            session().observer = nullptr;
            frontend_.setDriver([](frontend::InputSink&) { throw IdleWithoutInput(); }); // the runner goes
        }
        return ReadAndClose(file);
    }

    Point staleOnScreen() { return ClientToScreen(window_, Stale); }

    Wnd window_;
    bool markDrawnOnce_ = false;
    ScratchFolder pictures_;
};

TEST_F(RepaintCheckTest, AStalePixelFailsTheLineThatLeftItWithItsRectangleAndBothPictures) {
    const std::string transcript = run("expect window \"Canvas\"\nclickat 40 30\nexpect window \"Canvas\"\n");
    const Point p = staleOnScreen();
    const std::string where = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")-(" +
                              std::to_string(p.x + 1) + ", " + std::to_string(p.y + 1) + ")";
    EXPECT_NE(transcript.find("{\"event\":\"fail\",\"line\":2,\"reason\":\"the screen differs from a full "
                              "repaint in " +
                              where),
              std::string::npos)
        << transcript;
    std::string error;
    const auto live = gfx::readPng(pictures_.file("repaint-line-2.screen.png"), error);
    const auto repainted = gfx::readPng(pictures_.file("repaint-line-2.repainted.png"), error);
    ASSERT_TRUE(live && repainted) << error;
    EXPECT_EQ(live->at(p.x, p.y), colors::Black.pixel());
    EXPECT_EQ(repainted->at(p.x, p.y), colors::White.pixel());
}

TEST_F(RepaintCheckTest, APictureMarkedAsDrawnOnceIsLeftOutAndTheCheckChangesNothing) {
    markDrawnOnce_ = true;
    const std::string transcript = run("clickat 40 30\nexpect window \"Canvas\"\n");
    EXPECT_NE(transcript.find("the script ended while the program still waits"), std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("full repaint"), std::string::npos) << transcript;
    const std::string paintedText =
        "\"x\":4,\"y\":4,\"fg\":\"#000000\",\"bg\":\"#ffffff\",\"text\":\"Canvas\"";
    EXPECT_EQ(transcript.find(paintedText), transcript.rfind(paintedText))
        << "the check's paints write no texts: " << transcript;
    EXPECT_EQ(session().compose().at(staleOnScreen().x, staleOnScreen().y), colors::Black.pixel())
        << "the live screen keeps its picture";
    EXPECT_FALSE(session().needsPaint());
}

} // namespace
} // namespace plat::testing
