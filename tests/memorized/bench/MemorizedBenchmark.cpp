// The catch-up's worst case: 20 weekly memorized transactions a year overdue entering a full register
// of 100 entries, about a thousand insertions each folding the oldest entry (goal: at most 1 ms).
#include "memorized/MemorizedSchedule.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tjr;

constexpr ShortDate kToday{26, 12, 16};

std::unique_ptr<AccountRecord> OverdueFullAccount() {
    auto account = std::make_unique<AccountRecord>();
    *account = AccountRecord{};
    account->entryCount = kMaxEntries;
    for (int j = 1; j <= kMaxEntries; ++j) {
        RegisterEntry& e = account->entry(j);
        e.kind = j % 2 ? kDeposit : kWithdrawal;
        e.amount = 100;
        e.date = ShortDate{25, std::uint8_t(1 + (j - 1) / 10), std::uint8_t(1 + (j - 1) % 10)};
        e.description = PaddedDescription("Old entry " + std::to_string(j));
    }
    account->memorizedCount = kMaxMemorized;
    for (int i = 1; i <= kMaxMemorized; ++i) {
        MemorizedEntry& m = account->memorizedEntry(i);
        m.kind = i % 2 ? kDeposit : kWithdrawal;
        m.amount = 500;
        m.frequency = kWeekly;
        m.nextDate = ShortDate{25, 12, std::uint8_t(i)}; // about a year before today
        m.description = PaddedDescription("Weekly " + std::to_string(i));
    }
    return account;
}

void CatchUpAYearIntoAFullRegister(benchmark::State& state) {
    const auto overdue = OverdueFullAccount();
    auto account = std::make_unique<AccountRecord>();
    for (auto _ : state) {
        state.PauseTiming();
        *account = *overdue;
        state.ResumeTiming();
        const bool allPlaced = InsertDueOccurrences(*account, kToday);
        benchmark::DoNotOptimize(allPlaced);
    }
}
BENCHMARK(CatchUpAYearIntoAFullRegister)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
