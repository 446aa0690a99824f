/*
 * Validates a loaded data image and clears the fields that are not carried between runs. Checking
 * goes from the outside in, and the first nonzero code is passed straight up through the callers.
 * Each count is verified before a loop uses it, which keeps the indexes within the fixed arrays.
 * The resets loop over the same counts, so they have to follow a successful check.
 */
#include "store/DataFileCheck.h"

#include "values/Dates.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace tjr {

namespace {

bool IsKind(std::uint8_t kind) {
    return kind == kDeposit || kind == kWithdrawal;
}

// Entry amounts carry no sign of their own; the kind decides whether one adds or subtracts.
bool IsEntryAmount(Amount amount) {
    return amount >= 0 && amount <= kMaxAmount;
}

// The length byte comes straight from the file and could claim more characters than a description
// holds.
bool IsDescription(const Description& description) {
    return description.length <= kDescriptionLength;
}

// The year, month and day checks have consecutive codes two apart: yearCode, yearCode + 2, + 4.
int CheckDate(const ShortDate& date, int yearCode) {
    // With kEntryYear (74) as yearCode, year 100 gives 74, month 13 gives 76 and a day past the
    // month's end gives 78. The month is bounded before DaysInMonth receives it.
    if (date.year > 99) return yearCode;
    if (date.month > 12) return yearCode + 2;
    if (date.day > DaysInMonth(date.month, date.year)) return yearCode + 4;
    return 0;
}

int CheckAccountFields(const AccountRecord& account) {
    using namespace dataerror;
    if (account.childMayUpdate > 1) return kChildMayUpdate;
    // An opening balance may be negative, so its magnitude is tested. Widening first keeps the
    // negation of the lowest 32-bit value from overflowing.
    if (std::llabs(static_cast<long long>(account.openingBalance)) > kMaxAmount) return kOpeningBalance;
    // These three counts bound the loops in CheckAccount, and the accessors' range check is only
    // an assert, which a build with NDEBUG drops.
    if (account.memorizedCount > kMaxMemorized) return kMemorizedCount;
    if (account.goalCount > kMaxGoals) return kGoalCount;
    if (account.entryCount > kMaxEntries) return kEntryCount;
    return 0;
}

int CheckMemorized(const MemorizedEntry& entry) {
    using namespace dataerror;
    if (!IsKind(entry.kind)) return kMemorizedKind;
    if (!IsDescription(entry.description)) return kMemorizedDescription;
    if (!IsEntryAmount(entry.amount)) return kMemorizedAmount;
    if (const int code = CheckDate(entry.nextDate, kMemorizedYear)) return code;
    if (entry.frequency > kMaxFrequency) return kMemorizedFrequency;
    return 0;
}

int CheckGoal(const GoalEntry& goal) {
    using namespace dataerror;
    if (!IsDescription(goal.description)) return kGoalDescription;
    if (const int code = CheckDate(goal.date, kGoalYear)) return code;
    if (!IsEntryAmount(goal.amount)) return kGoalAmount;
    return 0;
}

int CheckRegisterEntry(const RegisterEntry& entry) {
    using namespace dataerror;
    if (!IsKind(entry.kind)) return kEntryKind;
    if (const int code = CheckDate(entry.date, kEntryYear)) return code;
    if (!IsDescription(entry.description)) return kEntryDescription;
    if (!IsEntryAmount(entry.amount)) return kEntryAmount;
    return 0;
}

int CheckAccount(const AccountRecord& account) {
    if (const int code = CheckAccountFields(account)) return code;
    // Entries past the count are not looked at, so leftover bytes in unused slots cannot fail a
    // file.
    for (int n = 1; n <= account.memorizedCount; ++n) {
        if (const int code = CheckMemorized(account.memorizedEntry(n))) return code;
    }
    for (int n = 1; n <= account.goalCount; ++n) {
        if (const int code = CheckGoal(account.goal(n))) return code;
    }
    for (int n = 1; n <= account.entryCount; ++n) {
        if (const int code = CheckRegisterEntry(account.entry(n))) return code;
    }
    return 0;
}

template <typename Bytes> void Clear(Bytes& bytes) {
    std::fill(std::begin(bytes), std::end(bytes), std::uint8_t{0});
}

// Clears reserved bytes only, and only in entries within the counts; unused slots keep what was
// read.
void ResetAccount(AccountRecord& account) {
    Clear(account.reserved1);
    Clear(account.reserved2);
    for (int n = 1; n <= account.memorizedCount; ++n)
        Clear(account.memorizedEntry(n).reserved);
    for (int n = 1; n <= account.goalCount; ++n) {
        Clear(account.goal(n).reserved1);
        Clear(account.goal(n).reserved2);
    }
    for (int n = 1; n <= account.entryCount; ++n)
        Clear(account.entry(n).reserved);
}

} // namespace

int CheckDataImage(const DataImage& image, std::size_t fileLength) {
    // Comes first because the size calculation and the account loop both depend on this count.
    if (image.header.accountCount > kMaxAccounts) return dataerror::kAccountCount;
    // A file longer than needed passes. One whose header counts two accounts but which ends within
    // the second gives kFileTooShort.
    if (fileLength != 0 && fileLength < DataFileSize(image.header.accountCount))
        return dataerror::kFileTooShort;
    for (int i = 1; i <= image.header.accountCount; ++i) {
        if (const int code = CheckAccount(image.account(i))) return code;
    }
    return 0;
}

void ResetUnkeptFields(DataImage& image) {
    DataFileHeader& header = image.header;
    header.loadMark = 1;
    header.windowLeft = 0;
    header.windowTop = 0;
    header.reserved12 = 0;
    header.reserved13 = 0;
    // Whatever path the file held is replaced by this fixed one on each load.
    header.calculatorPath.assign("C:\\WINDOWS");
    Clear(header.reserved53);
    for (int i = 1; i <= std::min<int>(header.accountCount, kMaxAccounts); ++i)
        ResetAccount(image.account(i));
}

} // namespace tjr
