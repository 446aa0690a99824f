// The register screen of an account with 100 entries, in a headless session: a full repaint of the main
// window (the grid, the rows, the balance box, the mark and every toolbar button) composed into the
// screen, and a scroll by one line (goal: at most 0.5 ms each); and the transaction dialog opened by the
// Deposit or Withdraw button, filled in and closed with OK, until the rows are repainted (goal: 5 ms);
// and the same OK with the data file saved at once on the disk, from the OK to the file in place (goal:
// 5 ms).
#include "common/DataFileRoutines.h"
#include "platform/api/Keys.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Headless.h"
#include "platform/gfx/Font.h"
#include "platform/tests/print/PrintFolder.h"
#include "platform/wm/Session.h"
#include "register/RegisterScreen.h"
#include "registerview/RegisterView.h"
#include "resources/Pictures.h"
#include "state/AccountData.h"
#include "state/Metrics.h"
#include "state/ProgramState.h"
#include "state/SharedDrawing.h"
#include "tests/support/BenchRegisterScreen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace tjr;
using Clock = std::chrono::steady_clock;

// A full register of alternating deposits and withdrawals, its balance going below zero.
void GiveFullRegister() {
    dataImage.header.accountCount = 1;
    AccountRecord& a = dataImage.account(1);
    a.name.assign("Ann");
    a.childMayUpdate = 1;
    a.rowColor = 11;
    a.barColor = 12;
    a.entryCount = kMaxEntries;
    for (int j = 1; j <= kMaxEntries; ++j) {
        RegisterEntry& e = a.entry(j);
        e.kind = j % 2 ? kDeposit : kWithdrawal;
        e.amount = j % 2 ? 1000 : 1250;
        e.date = {26, std::uint8_t(1 + (j - 1) / 28 % 12), std::uint8_t(1 + (j - 1) % 28)};
        e.description.assign("Entry number " + std::to_string(j));
    }
    program.currentAccount = 1;
    program.today = {27, 1, 1};
}

int PaintEverything(plat::wm::Session& session) {
    int paints = 0;
    plat::Message m;
    while (session.peekMessage(m, true)) {
        paints += m.id == plat::msg::Paint;
        plat::DispatchMessage(m);
    }
    return paints;
}

class RegisterScreen {
public:
    RegisterScreen() : session_(plat::Size{640, 480}, frontend_) {
        GiveFullRegister();
        bench::OpenRegisterScreen("RegisterBench");
        PaintEverything(session_);
    }
    plat::wm::Session& session() { return session_; }
    plat::frontend::HeadlessFrontend& frontend() { return frontend_; }

private:
    plat::frontend::HeadlessFrontend frontend_;
    plat::wm::Session session_;
};

void Compose(plat::wm::Session& session, plat::gfx::Image& band) {
    for (int top = 0; top < 480; top += band.height()) {
        session.composeBand(top, band);
        benchmark::DoNotOptimize(band.pixels().data());
    }
}

bool LoadFonts(benchmark::State& state) {
    std::string error;
    if (plat::gfx::loadStockFonts(error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void FullRepaint(benchmark::State& state) {
    if (!LoadFonts(state)) return;
    RegisterScreen screen;
    plat::gfx::Image band(640, 16); // composed a band at a time, as the real window's front end does
    int paints = 0;
    for (auto _ : state) {
        plat::InvalidateRect(program.mainWindow, nullptr, true);
        paints = PaintEverything(screen.session());
        Compose(screen.session(), band);
    }
    state.counters["windows_painted"] = paints;
    state.SetLabel("goal: 0.5 ms");
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

// One line down and back up by turns: each repaints the rows and moves the mark.
void ScrollByOneLine(benchmark::State& state) {
    if (!LoadFonts(state)) return;
    RegisterScreen screen;
    ResetRegisterView();
    plat::gfx::Image band(640, 16);
    bool down = false;
    program.topRow = 50;
    program.selectedRow = 50;
    for (auto _ : state) {
        down = !down;
        RegisterScroll(down ? plat::scroll::LineDown : plat::scroll::LineUp, 0);
        PaintEverything(screen.session());
        Compose(screen.session(), band);
    }
    state.SetLabel("goal: 0.5 ms");
}
BENCHMARK(ScrollByOneLine)->Unit(benchmark::kMicrosecond);

// What a user does in the dialog, one step each time the program waits for input: a description, Tab,
// an amount and Enter.
std::deque<std::function<void(plat::frontend::InputSink&)>> FillInTheDialog() {
    auto press = [](int key) {
        return [key](plat::frontend::InputSink& s) {
            s.key(key, true);
            s.key(key, false);
        };
    };
    return {[](plat::frontend::InputSink& s) { s.character('A'); }, press(plat::key::Tab),
            [](plat::frontend::InputSink& s) { s.character('1'); }, press(plat::key::Enter)};
}

// Deposits and withdrawals by turns, so that folding the oldest entry never takes the opening balance
// anywhere near its bound.
void TransactionDialogWithOk(benchmark::State& state) {
    if (!LoadFonts(state)) return;
    RegisterScreen screen;
    std::deque<std::function<void(plat::frontend::InputSink&)>> steps;
    bool stuck = false;
    screen.frontend().setDriver([&steps, &stuck](plat::frontend::InputSink& sink) {
        if (steps.empty()) {
            stuck = true; // a box nobody answers: end the run rather than wait for ever
            sink.key(plat::key::Escape, true);
            sink.key(plat::key::Escape, false);
            return;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        step(sink);
    });
    bool deposit = false;
    for (auto _ : state) {
        deposit = !deposit;
        steps = FillInTheDialog();
        RegisterCommand(deposit ? 332 : 333);
        PaintEverything(screen.session());
        if (stuck) break;
    }
    if (stuck) state.SkipWithError("the dialog waited for more than it was given");
    // Each OK stores a new entry: the last one is selected and has the description typed.
    state.counters["stored"] = workingCopy.entry(program.selectedRow).description.view().starts_with("A");
    state.SetLabel("goal: 5 ms");
}
BENCHMARK(TransactionDialogWithOk)->Unit(benchmark::kMicrosecond);

// The same deposits and withdrawals with the data file loaded from a folder on this machine's disk, so
// that each OK saves the file at once; timed from the OK (the Enter key) to the file in place, its data
// and folder flushed (goal: 5 ms).
void TransactionOkSavedToDisk(benchmark::State& state) {
    if (!LoadFonts(state)) return;
    // A scratch folder that is the current folder, with the platform's services started on it.
    plat::print::test::PrintFolder folder;
    GiveFullRegister();
    SaveDataFile(dataImage, dateFormatInEffect);
    LoadDataFile(dataImage, dateFormatInEffect);
    RegisterScreen screen;
    std::deque<std::function<void(plat::frontend::InputSink&)>> steps;
    Clock::time_point ok;
    bool stuck = false;
    screen.frontend().setDriver([&](plat::frontend::InputSink& sink) {
        if (steps.empty()) {
            stuck = true;
            sink.key(plat::key::Escape, true);
            sink.key(plat::key::Escape, false);
            return;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        if (steps.empty()) ok = Clock::now(); // the last step is the Enter that means OK
        step(sink);
    });
    const auto saved = std::filesystem::last_write_time(folder.path() / "KIDSDATA.TJR");
    bool deposit = false;
    for (auto _ : state) {
        deposit = !deposit;
        steps = FillInTheDialog();
        RegisterCommand(deposit ? 332 : 333);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - ok).count());
        PaintEverything(screen.session());
        if (stuck) break;
    }
    if (stuck) state.SkipWithError("the dialog waited for more than it was given");
    const bool savedAgain = std::filesystem::last_write_time(folder.path() / "KIDSDATA.TJR") != saved;
    ResetDataFileRoutines(); // nothing saves once the folder is gone
    if (!savedAgain) state.SkipWithError("the data file was not saved");
    state.SetLabel("goal: 5 ms");
}
BENCHMARK(TransactionOkSavedToDisk)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
