// Runs a UI script against a program in the headless session: one action each time the program is idle,
// expectations checked on the spot, everything the screen shows written to the transcript.
//
// Input actions (click, type, key...) inject input and hand control back to the program; expectations
// run one after the other until the next input action. A failed line, or a script that ends while the
// program still waits for input, ends the run with exit code 125 and a message naming the line.
#pragma once

#include "platform/frontend/Headless.h"
#include "platform/system/Script.h"
#include "platform/system/Transcript.h"
#include "platform/wm/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace plat::frontend {

constexpr int ScriptFailedExitCode = 125;

class ScriptRunner final : public wm::SessionObserver {
public:
    ScriptRunner(script::Script script, sys::Transcript& transcript, HeadlessFrontend& frontend);

    void attach(wm::Session& session);
    // A failed line, or a script that ends while the program still waits, ends the process at once with
    // 125 instead of unwinding the program: no shutdown of the program runs, so a failed test neither
    // saves its data nor waits on a box that nobody answers. Tests that run a script in their own
    // process leave this off and catch wm::ProgramExit.
    void endProcessOnFailure() { endProcess_ = true; }
    // A line added at the end, for a driver that makes the script as the program runs.
    void append(script::ScriptLine line) { script_.push_back(std::move(line)); }
    // Each time the program is idle after an action, the screen must be what a full repaint of every
    // window draws (Session::repaintedScreen), outside the intended differences; a difference fails the
    // line that was run last, with both pictures written into `pictureFolder`.
    void checkRepaints(std::string pictureFolder);
    // The program is idle: run lines until one gives it input.
    void onIdle(InputSink& sink);
    // The program ended with a code; returns the code the process ends with.
    int programEnded(int code);
    bool failed() const { return failed_; }
    // The window the next action addresses: the program's topmost enabled window, or the platform's
    // window that `window "Caption"` selected.
    Wnd target() const;

    // SessionObserver.
    void textDrawn(Wnd window, std::string_view text, Point at, Color fg, std::optional<Color> bg) override;
    void beeped() override;
    void dialogShown(Wnd window) override;
    void dialogFailed(const wm::DialogFailure& failure) override;
    void windowClosed(Wnd window) override;
    void windowMoved(Wnd window) override;
    void messageBox(std::string_view caption, std::string_view text, BoxIcon icon, BoxButtons buttons,
                    int defaultButton) override;
    void helpRequested(std::string_view file, std::optional<int> topic) override;

private:
    struct BoxRecord {
        Wnd window;
        std::string caption;
        std::string text;
    };

    // Each returns true when it gave the program input.
    bool run(const script::ScriptLine& line, InputSink& sink);
    bool runInput(const script::Action& action, InputSink& sink);
    void runExpectation(const script::Action& action);
    void expectState(const script::ExpectState& a);
    void chooseMenuItem(InputSink& sink, const script::Menu& a);
    void expectMenu(const script::ExpectMenu& a);
    Wnd topLevelByCaption(const std::string& caption);
    [[noreturn]] void fail(const std::string& reason);

    bool isPlatformWindow(Wnd w) const;
    void leavePlatformWindow();
    Wnd control(const script::ControlRef& ref) const;
    Wnd usableControl(const script::ControlRef& ref) const;
    void clickAt(InputSink& sink, Point screen, bool twice);
    void dragByCaption(InputSink& sink, Wnd w, Point by);
    void pressKey(InputSink& sink, const script::KeyStroke& stroke);
    void startInput();
    void checkRepaint();

    script::Script script_;
    std::size_t next_ = 0;
    int currentLine_ = 0;
    sys::Transcript& transcript_;
    HeadlessFrontend& frontend_;
    wm::Session* session_ = nullptr;
    std::vector<std::string> drawnSinceInput_;
    int beepsSinceInput_ = 0;
    std::optional<script::ExpectHelp> helpSinceInput_; // the last help request
    std::optional<BoxRecord> pendingBox_;
    std::vector<BoxRecord> boxes_;
    Wnd platformWindow_; // selected with `window "Caption"`
    bool failed_ = false;
    bool endProcess_ = false;
    std::optional<std::string> repaintPictures_; // the folder; empty: no repaint check
};

} // namespace plat::frontend
