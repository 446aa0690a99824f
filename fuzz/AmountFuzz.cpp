// The reading of a typed amount (what ParseAmount reads before it shows any error), on the text up to
// the first zero byte, as an amount field hands it over. The first byte says whether negatives are
// allowed. An amount read is within the limits and reads back from its own shown form.
#include "FuzzCheck.h"
#include "values/AmountText.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool allowNegative = data[0] & 1;
    const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);
    const tjr::AmountReading reading =
        tjr::ReadAmount(typed.c_str(), allowNegative, tjr::kLargestAmountUnits);
    if (reading.error != 0) {
        fuzz::Require(reading.error == tjr::kAmountBlank || reading.error == tjr::kAmountNotANumber ||
                          reading.error == tjr::kAmountNegative || reading.error == tjr::kAmountTooLarge,
                      "a rejected amount names one of its four messages");
        return 0;
    }
    fuzz::Require(reading.cents >= (allowNegative ? -9999999 : 0) && reading.cents <= 9999999,
                  "an amount read is within its limits");
    std::string shown = tjr::FormatAmount(reading.cents);
    std::erase(shown, ','); // the thousands comma is shown, never typed
    const tjr::AmountReading again = tjr::ReadAmount(shown, allowNegative, tjr::kLargestAmountUnits);
    fuzz::Require(again.error == 0 && again.cents == reading.cents,
                  "an amount reads back from its shown form");
    return 0;
}
