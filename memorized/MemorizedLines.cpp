#include "memorized/MemorizedLines.h"

#include "state/DateInEffect.h"
#include "values/AmountText.h"
#include "values/DateText.h"
#include "values/Weekdays.h"

#include <array>

namespace tjr {

namespace {

constexpr std::string_view kBlankAmount = "          "; // the width of FormatAmount's text
constexpr std::string_view kBlankLabel = "        ";

// Sunday .. Saturday, each cut or padded to the label's 8 characters.
constexpr std::array<std::string_view, 7> kWeekdayLabels = {"Sunday  ", "Monday  ", "Tuesday ", "Wednesdy",
                                                            "Thursday", "Friday  ", "Saturday"};

// Codes 2..8; code 1 is named by its weekday.
constexpr std::array<std::string_view, 7> kFrequencyLabels = {"BiWeekly", "Monthly ", "BiMonth ", "Quarter ",
                                                              "SemiAnn ", "Annually", "One-Time"};

} // namespace

std::string_view FrequencyLabel(const MemorizedEntry& memorized) {
    // Weekdays count from 1 for Sunday: a Wednesday is 4 and reads index 3.
    if (memorized.frequency == kWeekly) return kWeekdayLabels[std::size_t(DayOfWeek(memorized.nextDate) - 1)];
    // The bounds keep the index within 0 to 6; code 2 reads the first label, code 8 the last.
    if (memorized.frequency >= kEveryTwoWeeks && memorized.frequency <= kOneTime)
        return kFrequencyLabels[std::size_t(memorized.frequency - kEveryTwoWeeks)];
    return kBlankLabel;
}

std::string MemorizedLine(const MemorizedEntry& memorized) {
    const bool withdrawal = memorized.kind == kWithdrawal;
    const std::string amount = FormatAmount(memorized.amount);
    std::string line = memorized.description.padded();
    // The unused amount column is filled with blanks; any kind other than a withdrawal lands in
    // the deposit column.
    line += withdrawal ? amount : std::string(kBlankAmount);
    line += withdrawal ? std::string(kBlankAmount) : amount;
    line += "  ";
    // Leaves before the date is formatted, because a schedule that has ended holds 0/0/0 there; 25
    // + 10 + 10 + 2 + 8 gives 55 characters.
    if (memorized.frequency == kNoSchedule) return line += kBlankLabel;
    const ShortDate& next = memorized.nextDate;
    line += FormatDate(next.month, next.day, next.year);
    line += ' ';
    line += FrequencyLabel(memorized);
    return line;
}

} // namespace tjr
