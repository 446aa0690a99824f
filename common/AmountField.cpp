/*
 * Hands the typed text to ReadAmount and stores the cents only when it reports no error; otherwise
 * the numbered box appears.
 */
#include "common/AmountField.h"

#include "common/MessageBoxes.h"

namespace tjr {

bool ParseAmount(const char* text, bool allowNegative, double largestMagnitude, Amount& destination) {
    const AmountReading reading = ReadAmount(text, allowNegative, largestMagnitude);
    if (reading.error != 0) {
        ShowError(reading.error);
        return false;
    }
    destination = reading.cents;
    return true;
}

} // namespace tjr
