// The printed report in a headless session: from the click on OK in the question to the PDF in place in
// the data folder (goal: at most 150 ms), for an account with a full register, scheduled memorized
// transactions and ten goals, so that the graph, the table and the goals are all on the page.
#include "goals/PrintReport.h"
#include "platform/api/Dialog.h"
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
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace tjr;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void GiveFullAccount() {
    dataImage.header.accountCount = 1;
    AccountRecord& a = dataImage.account(1);
    a.name.assign("Ann");
    a.childMayUpdate = 1;
    a.rowColor = 11;
    a.barColor = 12;
    a.openingBalance = 50000;
    a.entryCount = kMaxEntries;
    for (int j = 1; j <= kMaxEntries; ++j) {
        RegisterEntry& e = a.entry(j);
        e.kind = j % 2 ? kDeposit : kWithdrawal;
        e.amount = j % 2 ? 1000 : 750;
        e.date = {j <= 50 ? std::uint8_t(26) : std::uint8_t(27), std::uint8_t(1 + (j - 1) % 50 / 5),
                  std::uint8_t(1 + (j - 1) % 5 * 5)};
        e.description.assign("Entry number " + std::to_string(j));
    }
    a.memorizedCount = 2;
    for (int m = 1; m <= 2; ++m) {
        MemorizedEntry& entry = a.memorizedEntry(m);
        entry.kind = std::uint8_t(m);
        entry.amount = m == 1 ? 500 : 300;
        entry.frequency = std::uint8_t(m);
        entry.nextDate = {26, 12, std::uint8_t(18 + m)};
        entry.description = PaddedDescription(m == 1 ? "Allowance" : "Comics");
    }
    a.goalCount = kMaxGoals;
    for (int g = 1; g <= kMaxGoals; ++g) {
        GoalEntry& goal = a.goal(g);
        goal.description = PaddedDescription("Goal number " + std::to_string(g));
        goal.date = {27, std::uint8_t(g), 15};
        goal.amount = 2000 + 100 * g;
    }
    program.currentAccount = 1;
    program.today = {26, 12, 16};
}

void PrintToPdf(benchmark::State& state) {
    std::string error;
    if (!plat::gfx::loadStockFonts(error)) return state.SkipWithError(error.c_str());
    RegisterTallyjarPictures();
    // A scratch data folder that is the current folder, with the platform's services started on it (the
    // default profile prints to TALLYJAR.PDF there).
    plat::print::test::PrintFolder folder;
    const fs::path report = folder.path() / "TALLYJAR.PDF";
    plat::frontend::HeadlessFrontend frontend;
    plat::wm::Session session(plat::Size{640, 480}, frontend);
    GiveFullAccount();
    bench::OpenRegisterScreen("ReportBench");

    // The question is answered by a click on its OK button, as a user's: the clock starts there.
    Clock::time_point ok;
    bool asked = false;
    frontend.setDriver([&](plat::frontend::InputSink& sink) {
        if (asked) std::abort(); // a box nobody expects: an error while printing
        asked = true;
        const plat::Rect r = plat::GetWindowRect(plat::GetControl(plat::GetTopLevelWindows().front(), 1));
        ok = Clock::now();
        sink.mouseButton({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, true);
        sink.mouseButton({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, false);
    });
    std::uintmax_t size = 0;
    for (auto _ : state) {
        fs::remove(report);
        asked = false;
        PrintReport();
        const Clock::time_point done = Clock::now();
        if (!fs::exists(report)) return state.SkipWithError("no PDF was printed");
        size = fs::file_size(report);
        state.SetIterationTime(std::chrono::duration<double>(done - ok).count());
    }
    state.counters["pdf_bytes"] = double(size);
    state.SetLabel("goal: 150 ms");
}
BENCHMARK(PrintToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
