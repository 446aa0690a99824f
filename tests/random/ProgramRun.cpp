#include "tests/random/ProgramRun.h"

#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "platform/frontend/Headless.h"
#include "platform/frontend/ScriptRunner.h"
#include "platform/system/Context.h"
#include "platform/system/Script.h"
#include "platform/wm/ProgramExit.h"
#include "platform/wm/Session.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "store/DataImage.h"
#include "tests/random/ActionChooser.h"
#include "tests/random/StepChecks.h"
#include "values/TrimSpaces.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

int ProgramMain(const plat::StartInfo& start);

namespace tjr::random {

namespace {

// The actions that end a run once its random ones are done: each closes the topmost dialog or box, the
// last the main window.
constexpr int kEndingSteps = 40;

std::string DateText(const plat::sys::Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// What the family's users know: the supervisor's password and each child's, as typed.
std::vector<std::string> KnownPasswords() {
    std::vector<std::string> known;
    auto add = [&](std::string_view stored) {
        if (stored != kNoPassword) known.emplace_back(TrimSpaces(stored));
    };
    add(dataImage.header.supervisorPassword.view());
    for (int i = 1; i <= dataImage.header.accountCount; ++i)
        add(dataImage.account(i).password.view());
    return known;
}

// The run's script and the data file it started from, in a folder of their own, and how to replay them.
void ReportFailure(const RunPlan& plan, const std::string& fault, const std::vector<std::string>& lines) {
    namespace fs = std::filesystem;
    const fs::path replay = fs::path(plan.folder) / "replay";
    fs::remove_all(replay);
    fs::create_directories(replay / "home");
    fs::copy_file(fs::path(plan.folder) / "run-start.tjr", replay / "KIDSDATA.TJR");
    // Line N of the script is the run's action N, as the runner's messages count them.
    std::ofstream script(replay / "replay.tjs", std::ios::binary);
    for (const std::string& line : lines)
        script << line << "\n";
    script << "# The random run of seed " << plan.seed << ", run " << plan.run << " (today "
           << DateText(plan.today) << "): " << fault << "\n";
    script.close();
    std::fprintf(stderr, "random run: seed %llu, run %d, today %s, after %zu actions: %s\n",
                 static_cast<unsigned long long>(plan.seed), plan.run, DateText(plan.today).c_str(),
                 lines.size(), fault.c_str());
    std::fprintf(stderr, "the actions, as a UI script (%s):\n", (replay / "replay.tjs").c_str());
    for (const std::string& line : lines)
        std::fprintf(stderr, "  %s\n", line.c_str());
    std::fprintf(
        stderr,
        "replay (on the data file there, which it changes): cd %s && TJR_HOME=$PWD/home TJR_TODAY=%s "
        "TJR_REPAINT_CHECK=1 TJR_SCRIPT=replay.tjs <build folder>/tjr\n",
        replay.c_str(), DateText(plan.today).c_str());
}

// What ends the run at once, which the random user presses only now and then: the main menu's Exit,
// and Cancel of the date check's question before the main window is made.
plat::Wnd AvoidedControl(plat::Wnd target) {
    if (!plat::IsWindow(program.mainWindow)) return plat::GetControl(target, plat::dialogid::Cancel);
    return program.mode == kMainMenuMode ? program.exitButton : plat::Wnd{};
}

// What the run left, so that a log shows how far the random user got.
std::string FamilySummary() {
    int entries = 0, memorized = 0, goals = 0;
    for (int i = 1; i <= dataImage.header.accountCount; ++i) {
        entries += dataImage.account(i).entryCount;
        memorized += dataImage.account(i).memorizedCount;
        goals += dataImage.account(i).goalCount;
    }
    const bool supervisor = dataImage.header.supervisorPassword.view() != kNoPassword;
    return std::to_string(dataImage.header.accountCount) + " accounts, " + std::to_string(entries) +
           " entries, " + std::to_string(memorized) + " memorized, " + std::to_string(goals) + " goals" +
           (supervisor ? ", a supervisor password" : "");
}

// Drives the program through the script runner, one line made at each idle turn, and checks the
// program's state before each.
class RandomUser {
public:
    RandomUser(const RunPlan& plan, plat::frontend::ScriptRunner& runner)
        : plan_(plan), runner_(runner), chooser_(plan.actionSeed) {}

    void onIdle(plat::frontend::InputSink& sink) {
        check();
        chooser_.knowPasswords(KnownPasswords());
        chooser_.avoid(AvoidedControl(runner_.target()));
        std::string line;
        if (steps_ < plan_.steps) {
            line = chooser_.next(runner_.target());
        } else if (steps_ < plan_.steps + kEndingSteps) {
            line = endingLine(runner_.target());
        } else {
            fail("the program did not end after " + std::to_string(kEndingSteps) + " actions that end it (" +
                 plat::GetWindowText(runner_.target()) + " on top)");
        }
        ++steps_;
        give(line, sink);
    }

    const std::vector<std::string>& lines() const { return lines_; }
    // Reports at once and ends the run's process where it stands, as a failed script does: the
    // program's shutdown is not run over a state found wrong.
    [[noreturn]] void fail(const std::string& fault) {
        ReportFailure(plan_, fault, lines_);
        std::fflush(nullptr);
        _exit(1);
    }

private:
    // The main window's Exit button (the register's leads to the main menu's), or Alt+F4 there; in a
    // dialog or box Escape and Alt+F4 by turns. Escape also leaves the menu bar that F10 selected.
    std::string endingLine(plat::Wnd target) const {
        if (target == program.mainWindow) {
            for (plat::Wnd c : plat::GetChildren(target)) {
                if (plat::GetWindowText(c) == "Exit" && plat::IsWindowVisible(c) && plat::IsWindowEnabled(c))
                    return steps_ % 2 == 0 ? "click \"Exit\"" : "key Escape";
            }
            return steps_ % 2 == 0 ? "key Alt+F4" : "key Escape";
        }
        return steps_ % 2 == 0 ? "key Escape" : "key Alt+F4";
    }

    void check() {
        std::string fault = RecordFaults(LiveImage());
        if (!started_) {
            watch_.start();
            started_ = true;
        } else if (fault.empty()) {
            fault = watch_.afterStep(runner_.target());
        }
        if (fault.empty()) fault = unsavedChangeFaults();
        if (!fault.empty()) fail(fault);
    }

    // Once the user's actions have changed the data, the data file holds it whenever no dialog or box
    // is open. What start-up changes (the catch-up, the date check's answer) waits for the first change,
    // or the end of the run: the comparison starts when the main window first takes input.
    std::string unsavedChangeFaults() {
        const DataImage live = LiveImage();
        if (runner_.target() != program.mainWindow) return {};
        if (!startImage_) startImage_ = std::make_unique<DataImage>(live);
        if (std::memcmp(&live, startImage_.get(), DataFileSize(live.header.accountCount)) == 0) return {};
        const std::string fault = SavedFileFaults(live);
        return fault.empty() ? fault : "with no dialog open after a change: " + fault;
    }

    // The line goes through the script parser, as its replay will.
    void give(const std::string& line, plat::frontend::InputSink& sink) {
        plat::sys::Result<std::optional<plat::script::Action>> action = plat::script::ParseAction(line);
        lines_.push_back(line);
        if (std::getenv("RANDOM_RUN_TRACE")) std::fprintf(stderr, "run %d: %s\n", plan_.run, line.c_str());
        if (!action || !*action) fail("the random user wrote a line the script parser refuses: " + line);
        runner_.append({int(lines_.size()), line, std::move(**action)});
        runner_.onIdle(sink);
    }

    const RunPlan& plan_;
    plat::frontend::ScriptRunner& runner_;
    ActionChooser chooser_;
    ProtectionWatch watch_;
    int steps_ = 0;
    bool started_ = false;
    std::vector<std::string> lines_;
    std::unique_ptr<DataImage> startImage_; // the data when the main window first took input
};

} // namespace

bool RunProgramOnce(const RunPlan& plan) {
    plat::sys::Settings settings;
    settings.today = plan.today;
    settings.home = plan.folder + "/home";
    settings.applications = settings.home + "/applications";
    plat::sys::Context services = plat::sys::StartContext(settings);
    plat::sys::ContextScope installed(services);
    plat::StartInfo start;
    start.previousInstance = plat::sys::ClaimInstance(services, "tjr");
    start.instanceLockFailure = services.instance.failure();

    std::FILE* nowhere = std::fopen("/dev/null", "w");
    plat::sys::Transcript transcript(nowhere);
    plat::frontend::HeadlessFrontend frontend;
    plat::frontend::ScriptRunner runner({}, transcript, frontend);
    RandomUser user(plan, runner);
    {
        plat::wm::Session session(settings.screen, frontend);
        session.faultCheck = [&services](std::string_view call) { return services.faults.fail(call); };
        runner.attach(session);
        // Before each line the runner also compares the screen with a full repaint of every window.
        runner.checkRepaints(plan.folder);
        frontend.setDriver([&user](plat::frontend::InputSink& sink) { user.onIdle(sink); });
        try {
            const int code = ProgramMain(start);
            if (code != 0) user.fail("the program ended with exit code " + std::to_string(code));
        } catch (const plat::wm::ProgramExit& end) {
            // The program may end itself with 0 (a data file it cannot take): the saved file tells.
            if (runner.failed()) user.fail("the script runner failed the last line (above)");
            if (end.code != 0) user.fail("the program ended with exit code " + std::to_string(end.code));
        }
        session.observer = nullptr;
    }
    std::fclose(nowhere);
    const std::string fault = SavedFileFaults(dataImage);
    if (!fault.empty()) user.fail(fault);
    std::printf("random run: seed %llu, run %d (today %s): %zu actions; %s\n",
                static_cast<unsigned long long>(plan.seed), plan.run, DateText(plan.today).c_str(),
                user.lines().size(), FamilySummary().c_str());
    return true;
}

} // namespace tjr::random
