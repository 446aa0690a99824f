// What the tests of the platform's own windows share: a current-folder scope and an observer that
// records what the screen drew and which help the program asked for.
#pragma once

#include "SessionFixture.h"

#include "platform/tests/support/ScratchFolder.h"

#include "platform/frontend/ScriptRunner.h"
#include "platform/wm/ProgramExit.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace plat::testing {

class CurrentFolderScope {
public:
    explicit CurrentFolderScope(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolderScope() { std::filesystem::current_path(previous_); }
    CurrentFolderScope(const CurrentFolderScope&) = delete;
    CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;

private:
    std::filesystem::path previous_;
};

class RecordingObserver : public wm::SessionObserver {
public:
    struct HelpRequest {
        std::string file;
        std::optional<int> topic;
        friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
    };

    void textDrawn(Wnd w, std::string_view text, Point, Color, std::optional<Color>) override {
        drawn.emplace_back(w, std::string(text));
    }
    void helpRequested(std::string_view file, std::optional<int> topic) override {
        help.push_back({std::string(file), topic});
    }

    bool drew(Wnd w, std::string_view text) const {
        for (const auto& [window, t] : drawn) {
            if (window == w && t == text) return true;
        }
        return false;
    }

    std::vector<std::pair<Wnd, std::string>> drawn;
    std::vector<HelpRequest> help;
};

// Runs UI scripts against a small program made of one window, as the platform's entry point would.
class ScriptedProgramTest : public SessionTest {
protected:
    struct Run {
        int exitCode = -1;
        bool failed = false;
        std::string transcript;
    };

    // The program is a window "Tallyjar" with the given procedure and a plain message loop. Afterwards
    // `observer` watches the session again and the platform's windows the run opened are closed.
    Run runProgram(const char* text, WindowProc program, wm::SessionObserver* observer) {
        auto script = script::ParseScript(text);
        EXPECT_TRUE(script) << script.error();
        Run run;
        std::FILE* out = std::tmpfile();
        {
            sys::Transcript transcript(out);
            frontend::ScriptRunner runner(std::move(*script), transcript, frontend_);
            runner.attach(session());
            Wnd main = makeWindow("Tallyjar", {10, 10, 300, 200}, program);
            try {
                Message m;
                while (GetMessage(m))
                    DispatchMessage(m);
                run.exitCode = runner.programEnded(int(m.p1));
            } catch (const wm::ProgramExit& end) {
                run.exitCode = end.code;
            }
            run.failed = runner.failed();
            session().observer = observer;
            frontend_.setDriver([](frontend::InputSink&) { throw IdleWithoutInput(); });
            DestroyWindow(main);
            for (Wnd w : GetTopLevelWindows()) {
                if (session().find(w)->platformOwned && IsWindowVisible(w)) DestroyWindow(w);
            }
        }
        std::rewind(out);
        for (int c; (c = std::fgetc(out)) != EOF;)
            run.transcript += char(c);
        std::fclose(out);
        return run;
    }
};

} // namespace plat::testing
