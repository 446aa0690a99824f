/*
 * Turns stored values into the texts the export formats share. The functions keep no state and can
 * be called in any order.
 */
#include "export/ExportText.h"

#include "platform/api/System.h"
#include "store/Entries.h"
#include "values/Dates.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace tjr::exporting {

std::string PlainText(std::string_view stored) {
    // Text that is empty or all blanks has no last non-blank, so npos is turned into an empty view
    // instead of being used as a length.
    const std::size_t end = stored.find_last_not_of(' ');
    return plat::WindowsToUtf8(end == std::string_view::npos ? std::string_view{}
                                                             : stored.substr(0, end + 1));
}

std::string DecimalAmount(Amount cents) {
    // The sign is written separately because the division loses it for small amounts: -5 gives 0
    // and 05, printed as "-0.05".
    const long long magnitude = std::llabs(static_cast<long long>(cents));
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return text;
}

std::optional<std::string> IsoDate(const ShortDate& date) {
    if (date.month == 0 || date.day == 0) return std::nullopt;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", FullYear(date.year), date.month, date.day);
    return text;
}

std::string_view KindName(std::uint8_t kind) {
    // Any code other than kDeposit reads as a withdrawal.
    return kind == kDeposit ? "deposit" : "withdrawal";
}

std::string FrequencyName(std::uint8_t frequency) {
    constexpr std::array<std::string_view, kMaxFrequency + 1> kNames = {
        "none",      "weekly",       "every two weeks", "monthly", "every two months",
        "quarterly", "twice a year", "yearly",          "one time"};
    // The check keeps an out-of-range code from the file from indexing past the table.
    if (frequency <= kMaxFrequency) return std::string(kNames[frequency]);
    return "code " + std::to_string(frequency);
}

} // namespace tjr::exporting
