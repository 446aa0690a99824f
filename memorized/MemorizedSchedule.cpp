#include "memorized/MemorizedSchedule.h"

#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "store/EntryPlacement.h"
#include "values/Dates.h"

#include <algorithm>
#include <cstdint>

namespace tjr {

namespace {

// The one-month steps each monthly frequency takes.
int MonthsOf(std::uint8_t frequency) {
    switch (frequency) {
    case kMonthly:
        return 1;
    case kEveryTwoMonths:
        return 2;
    case kQuarterly:
        return 3;
    case kTwiceAYear:
        return 6;
    case kYearly:
        return 12;
    default:
        return 0;
    }
}

void EndSchedule(MemorizedEntry& memorized) {
    memorized.frequency = kNoSchedule;
    memorized.nextDate = ShortDate{0, 0, 0};
}

// The day is left alone during the steps and shortened to the month reached only at the end; the
// shortened day is kept for every later occurrence.
ShortDate AfterMonths(ShortDate date, int months) {
    for (int i = 0; i < months; ++i)
        StepDate(date, kMonthForward);
    date.day = std::uint8_t(std::min<int>(date.day, DaysInMonth(date.month, date.year)));
    return date;
}

ShortDate NextOccurrence(const MemorizedEntry& memorized) {
    ShortDate next = memorized.nextDate;
    switch (memorized.frequency) {
    case kWeekly:
        StepDate(next, 7);
        return next;
    case kEveryTwoWeeks:
        StepDate(next, 14);
        return next;
    default:
        return AfterMonths(next, MonthsOf(memorized.frequency));
    }
}

EntryToStore OccurrenceOf(const MemorizedEntry& memorized) {
    EntryToStore store;
    store.entry = RegisterEntry{};
    store.entry.kind = memorized.kind;
    store.entry.date = memorized.nextDate;
    store.entry.description = memorized.description;
    store.entry.amount = memorized.amount;
    return store;
}

bool Due(const MemorizedEntry& memorized, DateNumber today) {
    return memorized.frequency != kNoSchedule && ToDateNumber(memorized.nextDate) <= today;
}

// Places every due occurrence of one transaction; false when the register could take no more.
bool CatchUp(AccountRecord& account, MemorizedEntry& memorized, DateNumber today) {
    while (Due(memorized, today)) {
        if (!StoreRegisterEntry(account, OccurrenceOf(memorized))) return false;
        AdvanceSchedule(memorized);
    }
    return true;
}

} // namespace

void AdvanceSchedule(MemorizedEntry& memorized) {
    if (memorized.frequency == kNoSchedule) return;
    if (memorized.frequency == kOneTime || memorized.frequency > kMaxFrequency) {
        EndSchedule(memorized);
        return;
    }
    const ShortDate next = NextOccurrence(memorized);
    // After 31 December 2049 the two-digit year reads as 1950: such a date would always be due again.
    if (ToDateNumber(next) <= ToDateNumber(memorized.nextDate)) {
        EndSchedule(memorized);
        return;
    }
    memorized.nextDate = next;
}

bool InsertDueOccurrences(AccountRecord& account, const ShortDate& today) {
    const DateNumber t = ToDateNumber(today);
    bool allPlaced = true;
    const int count = std::min<int>(account.memorizedCount, kMaxMemorized);
    for (int i = 1; i <= count; ++i)
        allPlaced = CatchUp(account, account.memorizedEntry(i), t) && allPlaced;
    return allPlaced;
}

bool InsertDueMemorized() {
    return InsertDueOccurrences(workingCopy, program.today);
}

} // namespace tjr
