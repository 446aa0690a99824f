#include "goals/WeeklyProjection.h"

#include "goals/WeekDates.h"
#include "state/AccountData.h"
#include "store/Limits.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tjr {

namespace {

using Wide = std::int64_t;

constexpr int kLastWeek = kProjectionWeeks - 1;
constexpr Wide kLargestWeekValue = std::numeric_limits<Amount>::max();

Wide Signed(std::uint8_t kind, Amount amount) {
    return kind == kDeposit ? Wide(amount) : -Wide(amount);
}

// The dates of weeks 0..52 as numbers, in full years.
std::array<Wide, kProjectionWeeks> WeekNumbers(const ShortDate& today) {
    std::array<Wide, kProjectionWeeks> numbers{};
    for (int w = 0; w <= kLastWeek; ++w)
        numbers[std::size_t(w)] = AddDays(ToFullDate(today), 7 * w).number();
    return numbers;
}

// A schedule's next date after one occurrence, day kept past a shorter month's end; one-time (and an
// unknown code) goes 14 months on, beyond the last week.
FullDate Advanced(const FullDate& date, std::uint8_t frequency) {
    switch (frequency) {
    case kWeekly:
        return AddDays(date, 7);
    case kEveryTwoWeeks:
        return AddDays(date, 14);
    case kMonthly:
        return AddMonths(date, 1);
    case kEveryTwoMonths:
        return AddMonths(date, 2);
    case kQuarterly:
        return AddMonths(date, 3);
    case kTwiceAYear:
        return AddMonths(date, 6);
    case kYearly:
        return AddMonths(date, 12);
    default:
        return AddMonths(date, 14);
    }
}

// Adds the schedule's occurrences to `changes`: an occurrence counted in week w changes every week
// from w on. At most one per week; a schedule that would pass 31 December 2049 ends there.
void AddSchedule(const MemorizedEntry& memorized, const std::array<Wide, kProjectionWeeks>& weeks,
                 std::array<Wide, kProjectionWeeks>& changes) {
    const Wide value = Signed(memorized.kind, memorized.amount);
    FullDate next = ToFullDate(memorized.nextDate);
    for (int w = 1; w <= kLastWeek; ++w) {
        if (weeks[std::size_t(w)] < next.number()) continue;
        changes[std::size_t(w)] += value;
        next = Advanced(next, memorized.frequency);
        if (next.number() > kLastStorableDate) return;
    }
}

Amount Clamped(Wide value) {
    return Amount(std::clamp(value, -kLargestWeekValue, kLargestWeekValue));
}

} // namespace

ShortDate WeekDate(const ShortDate& today, int week) {
    return AddDays(ToFullDate(today), 7 * week).shortDate();
}

WeeklyProjection ProjectWeeks(const AccountRecord& account, const ShortDate& today) {
    const std::array<Wide, kProjectionWeeks> weeks = WeekNumbers(today);
    const int entryCount = std::min<int>(account.entryCount, kMaxEntries);
    const int goalCount = std::min<int>(account.goalCount, kMaxGoals);
    const int memorizedCount = std::min<int>(account.memorizedCount, kMaxMemorized);
    auto dateOf = [](const ShortDate& d) { return ToFullDate(d).number(); };

    int k = entryCount;
    while (k > 0 && dateOf(account.entry(k).date) > weeks[0])
        --k;
    Wide balance = Amount(account.openingBalance);
    for (int j = 1; j <= k; ++j)
        balance += Signed(account.entry(j).kind, account.entry(j).amount);

    // Register entries and goals, week by week.
    std::array<Wide, kProjectionWeeks> values{};
    values[0] = balance;
    int nextEntry = k + 1;
    int nextGoal = 1;
    for (int w = 1; w <= kLastWeek; ++w) {
        Wide value = values[std::size_t(w - 1)];
        const Wide weekDate = weeks[std::size_t(w)];
        for (; nextEntry <= entryCount && dateOf(account.entry(nextEntry).date) <= weekDate; ++nextEntry)
            value += Signed(account.entry(nextEntry).kind, account.entry(nextEntry).amount);
        for (; nextGoal <= goalCount && dateOf(account.goal(nextGoal).date) <= weekDate; ++nextGoal)
            value -= Amount(account.goal(nextGoal).amount);
        values[std::size_t(w)] = value;
    }

    // Scheduled memorized transactions, each from week 1 on its own copy of its next date.
    std::array<Wide, kProjectionWeeks> changes{};
    for (int m = 1; m <= memorizedCount; ++m) {
        const MemorizedEntry& memorized = account.memorizedEntry(m);
        if (memorized.frequency != kNoSchedule) AddSchedule(memorized, weeks, changes);
    }

    WeeklyProjection projection{};
    Wide changed = 0;
    for (int w = 0; w <= kLastWeek; ++w) {
        changed += changes[std::size_t(w)];
        projection[std::size_t(w)] = Clamped(values[std::size_t(w)] + changed);
    }
    return projection;
}

void ComputeWeeklyProjection() {
    program.weeklyProjection = ProjectWeeks(workingCopy, program.today);
}

} // namespace tjr
