// The savings graph: the weekly projection of an account with 20 scheduled memorized transactions, 10
// goals and a full register, and a full repaint of the GRAPH dialog (the grey fill, the graph with its
// 53 bars and labels, the list and the buttons) composed into the screen; goal: at most 0.5 ms each.
#include "goals/GraphDialog.h"
#include "goals/WeeklyProjection.h"
#include "platform/api/Keys.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Headless.h"
#include "platform/gfx/Font.h"
#include "platform/wm/Session.h"
#include "register/RegisterScreen.h"
#include "register/Toolbar.h"
#include "registerview/RegisterView.h"
#include "resources/Pictures.h"
#include "state/AccountData.h"
#include "state/Metrics.h"
#include "state/ProgramState.h"
#include "state/SharedDrawing.h"
#include "tests/support/BenchRegisterScreen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tjr;

// 100 entries, the last 30 after today; 20 schedules of every frequency, some overdue; 10 goals over
// the year. The balance goes below zero, so the graph has bars both ways.
void GiveBusyAccount() {
    dataImage.header.accountCount = 1;
    AccountRecord& a = dataImage.account(1);
    a.name.assign("Ann");
    a.childMayUpdate = 1;
    a.rowColor = 11;
    a.barColor = 12;
    a.openingBalance = 5000;
    a.entryCount = kMaxEntries;
    for (int j = 1; j <= kMaxEntries; ++j) {
        RegisterEntry& e = a.entry(j);
        e.kind = j % 2 ? kDeposit : kWithdrawal;
        e.amount = j % 2 ? 1000 : 1250;
        e.date = {std::uint8_t(j <= 70 ? 26 : 27), std::uint8_t(1 + (j - 1) / 6 % 12),
                  std::uint8_t(1 + j % 28)};
        e.description.assign("Entry number " + std::to_string(j));
    }
    a.memorizedCount = kMaxMemorized;
    for (int m = 1; m <= kMaxMemorized; ++m) {
        MemorizedEntry& e = a.memorizedEntry(m);
        e.kind = m % 3 ? kWithdrawal : kDeposit;
        e.amount = 300 + 25 * m;
        e.frequency = std::uint8_t(1 + (m - 1) % 8);
        e.nextDate = {std::uint8_t(m % 4 ? 27 : 26), std::uint8_t(1 + m % 12), std::uint8_t(1 + 3 * m % 28)};
        e.description.assign("Schedule " + std::to_string(m));
    }
    a.goalCount = kMaxGoals;
    for (int g = 1; g <= kMaxGoals; ++g) {
        a.goal(g).date = {27, std::uint8_t(g), 15};
        a.goal(g).amount = 2000 * g;
        a.goal(g).description.assign("Goal " + std::to_string(g));
    }
    program.currentAccount = 1;
    program.today = {26, 12, 16};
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

bool LoadFonts(benchmark::State& state) {
    std::string error;
    if (plat::gfx::loadStockFonts(error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void WeeklyProjection20Schedules10Goals(benchmark::State& state) {
    GiveBusyAccount();
    CopySlotToWorkingCopy(1);
    for (auto _ : state) {
        ComputeWeeklyProjection();
        benchmark::DoNotOptimize(program.weeklyProjection.data());
    }
    state.counters["week52"] = program.weeklyProjection[52];
    state.SetLabel("goal: 0.5 ms");
}
BENCHMARK(WeeklyProjection20Schedules10Goals)->Unit(benchmark::kMicrosecond);

void GraphDialogFullRepaint(benchmark::State& state) {
    if (!LoadFonts(state)) return;
    plat::frontend::HeadlessFrontend frontend;
    plat::wm::Session session(plat::Size{640, 480}, frontend);
    GiveBusyAccount();
    bench::OpenRegisterScreen("GraphBench");
    PaintEverything(session);

    plat::gfx::Image band(640, 16); // composed a band at a time, as the real window's front end does
    int paints = 0;
    bool measured = false;
    // Once the dialog waits for input: repaint it whole, over and over, then close it.
    frontend.setDriver([&](plat::frontend::InputSink& sink) {
        if (!measured) {
            measured = true;
            const plat::Wnd dialog = plat::GetActiveWindow();
            for (auto _ : state) {
                plat::InvalidateRect(dialog, nullptr, true);
                paints = PaintEverything(session);
                for (int top = 0; top < 480; top += band.height()) {
                    session.composeBand(top, band);
                    benchmark::DoNotOptimize(band.pixels().data());
                }
            }
        }
        sink.key(plat::key::Escape, true);
        sink.key(plat::key::Escape, false);
    });
    RegisterCommand(kGraphButtonId);
    if (!measured) state.SkipWithError("the graph did not open");
    state.counters["windows_painted"] = paints;
    state.SetLabel("goal: 0.5 ms");
}
BENCHMARK(GraphDialogFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
