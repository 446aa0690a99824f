/*
 * Builds the month calendar's layout: a weekday header, six rows of day numbers and a band of
 * buttons below. The digits are only placeholders that show the row format.
 */
#include "resources/AccessoryDialogs.h"

#include "common/DialogItems.h"

namespace tjr {

plat::DialogTemplate CalendarTemplate() {
    using namespace calendar;
    plat::DialogTemplate t = ModalDialogTemplate("CALENDAR", "Calendar", {32, 51, 125, 107});
    t.items = {
        CentredText(" S   M   T   W   T   F   S", kWeekdayHeader, {6, 3, 112, 8}),
    };
    // Ids and positions advance together: row 0 is control 611 at y 16, row 5 is 616 at y 66. The
    // last row ends at 74, just above the band at 78.
    for (int row = 0; row < kWeekRows; ++row)
        t.items.push_back(
            CentredText("00  00  00  00  00  00  00", kFirstWeekRow + row, {6, 16 + 10 * row, 112, 8}));
    // The last frame reaches past the dialog's left, top and right edges, so only its bottom line
    // shows, under the weekday header.
    t.items.insert(t.items.end(), {
                                      BlackFrame(kLowerBand, {-3, 78, 128, 29}),
                                      // Wider to the left by the fewest units that show "Current"
                                      // whole in our system font; its right edge stays.
                                      PushButton("Current", kCurrentButton, {3, 85, 36, 17}),
                                      PushButton("<", kPreviousMonthButton, {44, 85, 18, 17}),
                                      PushButton(">", kNextMonthButton, {63, 85, 18, 17}),
                                      DefaultButton("OK", plat::dialogid::Ok, {86, 85, 34, 17}),
                                      BlackFrame(kNoControlId, {-2, -5, 129, 18}),
                                  });
    return t;
}

} // namespace tjr
