/*
 * Compares the last run date kept in the data image with today, asks the user when the gap is
 * suspicious, and stores today only once the date is accepted.
 */
#include "shell/DateCheck.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "state/AccountData.h"
#include "state/DateInEffect.h"
#include "state/ProgramState.h"
#include "values/DateText.h"
#include "values/Dates.h"

namespace tjr {

namespace {
constexpr std::int32_t kCentury = 1000000;
} // namespace

bool DateWarningDue(std::int32_t lastRunDate, ShortDate date, int accountCount) {
    DateNumber t = ToDateNumber(date);
    // Restores the century so that dates compare in order across 2000: 240315 becomes 1240315,
    // while 991231 stays.
    std::int32_t last = lastRunDate < 500000 ? lastRunDate + kCentury : lastRunDate;
    // The same day one month earlier, in date-number digits: December of the year before in January.
    DateNumber threshold = date.month == 1 ? t - 8900 : t - 100;
    // Strictly less: a last run exactly on the threshold gives no warning.
    return last < threshold && accountCount > 0;
}

std::int32_t StoredRunDate(ShortDate date) {
    DateNumber t = ToDateNumber(date);
    return t >= kCentury ? t - kCentury : t;
}

bool CheckSystemDate() {
    DataFileHeader& header = dataImage.header;
    if (DateWarningDue(header.lastRunDate, program.today, header.accountCount)) {
        PrepareMessage("Tallyjar System Date Warning",
                       FormatDate(program.today.month, program.today.day, program.today.year) +
                           " is your system's date.  Choose OK if it is correct.  "
                           "Choose Cancel to exit and correct it with the Control Panel.");
        // Cancel leaves before the store below, so the old run date stays in the header.
        if (!AskOkCancel(kPreparedMessage)) return false;
    }
    header.lastRunDate = StoredRunDate(program.today);
    return true;
}

} // namespace tjr
