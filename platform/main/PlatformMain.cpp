// The process entry point of every program on the platform: reads the settings, loads the fonts, starts
// the session with its front end (a real window, or headless under a UI script), runs the program's
// ProgramMain and reports how it ended. Bad settings, a missing font or script end the process with a
// one-line message and exit code 2.
#include "platform/api/Window.h"
#include "platform/frontend/Headless.h"
#include "platform/frontend/ScriptRunner.h"
#include "platform/frontend/SdlFrontend.h"
#include "platform/gfx/Font.h"
#include "platform/system/Context.h"
#include "platform/system/SessionEnd.h"
#include "platform/system/Settings.h"
#include "platform/wm/ProgramExit.h"
#include "platform/wm/Session.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

// Every program defines both: its entry point, and the name its host window shows from the start, until
// the program's main window has a caption (a box shown before that, or instead of it, is seen under it).
int ProgramMain(const plat::StartInfo& start);
const char* ProgramTitle();

namespace {

constexpr int SetupFailedExitCode = 2;

int Refuse(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return SetupFailedExitCode;
}

// The program's name for its single-instance lock: the file name it was started by.
std::string ProgramName(const char* argv0) {
    return argv0 ? std::filesystem::path(argv0).filename().string() : std::string();
}

// The repaint check's pictures go beside the transcript, or into the current folder without one.
std::string PictureFolder(const std::string& transcriptPath) {
    const std::filesystem::path folder = std::filesystem::path(transcriptPath).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

int RunProgram(plat::wm::Session& session, const plat::StartInfo& start) {
    try {
        int code = ProgramMain(start);
        return code;
    } catch (const plat::wm::ProgramExit& end) {
        (void)session;
        return end.code;
    }
}

} // namespace

int main(int, char** argv) {
    auto settings = plat::sys::ReadSettings(plat::sys::ProcessEnv);
    if (!settings) return Refuse(settings.error());
    // The stock fonts come from the glyphs baked into the program: made in a few microseconds.
    std::string error;
    if (!plat::gfx::loadStockFonts(error)) return Refuse(error);
    plat::sys::Context services = plat::sys::StartContext(*settings);
    plat::sys::ContextScope installed(services);
    plat::sys::CatchEndSignals(); // SIGTERM, SIGHUP and SIGINT end the program in order
    plat::sys::Faults& faults = services.faults;
    plat::StartInfo start;
    start.previousInstance = plat::sys::ClaimInstance(services, ProgramName(argv[0]));
    start.instanceLockFailure = services.instance.failure();
    auto faultCheck = [&faults](std::string_view call) { return faults.fail(call); };

    if (settings->headless()) {
        auto script = plat::script::LoadScript(settings->scriptPath);
        if (!script) return Refuse(script.error());
        std::unique_ptr<plat::sys::Transcript> transcript;
        if (settings->transcriptPath.empty()) {
            transcript = std::make_unique<plat::sys::Transcript>(stderr);
        } else {
            auto opened = plat::sys::Transcript::open(settings->transcriptPath);
            if (!opened) return Refuse(opened.error());
            transcript = std::make_unique<plat::sys::Transcript>(std::move(*opened));
        }
        plat::frontend::HeadlessFrontend frontend;
        plat::frontend::ScriptRunner runner(std::move(*script), *transcript, frontend);
        int code = 0;
        {
            plat::wm::Session session(settings->screen, frontend);
            session.faultCheck = faultCheck;
            runner.attach(session);
            runner.endProcessOnFailure();
            if (settings->repaintCheck) runner.checkRepaints(PictureFolder(settings->transcriptPath));
            code = RunProgram(session, start);
            session.observer = nullptr;
        }
        if (runner.failed()) return plat::frontend::ScriptFailedExitCode;
        return runner.programEnded(code);
    }

    auto frontend = plat::frontend::MakeSdlFrontend(settings->screen, settings->scale.value_or(0),
                                                    ProgramTitle(), settings->exitAfterFirstFrame, error);
    if (!frontend) return Refuse(error);
    std::optional<plat::sys::Transcript> idleReport;
    if (!settings->transcriptPath.empty()) {
        auto opened = plat::sys::Transcript::open(settings->transcriptPath);
        if (!opened) return Refuse(opened.error());
        idleReport.emplace(std::move(*opened));
        frontend->reportIdleTo(&*idleReport);
    }
    plat::wm::Session session(settings->screen, *frontend);
    session.faultCheck = faultCheck;
    return RunProgram(session, start);
}
