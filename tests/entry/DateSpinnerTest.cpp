// The date spinner: "<" to the last day of the previous month, ">" to the first of the next, the
// scroll bar's arrows a day back and forward, each shown at once in the date text, none past 2049 or
// before 1950; and its row of controls lined up after the date's frame.
#include "entry/DateSpinner.h"

#include "TransactionTemplateSession.h"
#include "common/DialogPlumbing.h"
#include "state/ProgramState.h"

namespace tjr {
namespace {

using namespace datespinner;

// Messages go straight to HandleDateSpinner on the template dialog, and each result is read from
// two places: program.spinnerDate, which holds the date between steps, and the text of kDateText,
// which has to follow it. The date is shared state that outlives a step, so a test sets it before
// sending anything.
class DateSpinnerTest : public testing::TransactionTemplateSession {
protected:
    void send(plat::MessageId id, int control, int code) {
        // The inherited control() needs this-> because the parameter of the same name hides it.
        // Its handle goes in the last argument for both kinds of message, while the first word is
        // the control's id for a command and the scroll code for a scroll.
        plat::Wnd from = this->control(control);
        HandleDateSpinner(dialog_, id,
                          plat::MakeWords(id == plat::msg::Command ? unsigned(control) : unsigned(code), 0),
                          std::intptr_t(from.value));
    }
};

// For Command rows the code is 0 and send() drops it; only HScroll rows use it.
struct SpinCase {
    const char* what;
    ShortDate from;
    plat::MessageId id;
    int control;
    int code; // scroll code of a scroll message
    ShortDate to;
    const char* shown;
    bool refused = false; // the step would leave 1950..2049: a beep, and the date stays
};

TEST_F(DateSpinnerTest, StepsAndShowsTheDate) {
    // Years are two digits standing for 1950 to 2049, so 50 is the lowest year and 49 the highest,
    // and 99 is followed by 0: "<" from {0, 1, 10} gives {99, 12, 31}. The limits are tried from
    // both sides: 30 December 49 still steps to the 31st, while the 31st is refused.
    const SpinCase cases[] = {
        {"< from 15 March 95", {95, 3, 15}, plat::msg::Command, kPreviousMonth, 0, {95, 2, 28}, "Feb 28 95"},
        {"< from 15 March 96, a leap year",
         {96, 3, 15},
         plat::msg::Command,
         kPreviousMonth,
         0,
         {96, 2, 29},
         "Feb 29 96"},
        {"< from January goes back a year",
         {0, 1, 10},
         plat::msg::Command,
         kPreviousMonth,
         0,
         {99, 12, 31},
         "Dec 31 99"},
        {"> from 31 January 95", {95, 1, 31}, plat::msg::Command, kNextMonth, 0, {95, 2, 1}, "Feb  1 95"},
        {"> from December goes on a year",
         {99, 12, 5},
         plat::msg::Command,
         kNextMonth,
         0,
         {0, 1, 1},
         "Jan  1 00"},
        {"left arrow on 1 January 00",
         {0, 1, 1},
         plat::msg::HScroll,
         kDayScroll,
         plat::scroll::LineLeft,
         {99, 12, 31},
         "Dec 31 99"},
        {"right arrow on 28 February 95",
         {95, 2, 28},
         plat::msg::HScroll,
         kDayScroll,
         plat::scroll::LineRight,
         {95, 3, 1},
         "Mar  1 95"},
        {"> from December 2049 would wrap to 1950",
         {49, 12, 5},
         plat::msg::Command,
         kNextMonth,
         0,
         {49, 12, 5},
         "Dec  5 49",
         true},
        {"right arrow on 31 December 2049",
         {49, 12, 31},
         plat::msg::HScroll,
         kDayScroll,
         plat::scroll::LineRight,
         {49, 12, 31},
         "Dec 31 49",
         true},
        {"right arrow on 30 December 2049",
         {49, 12, 30},
         plat::msg::HScroll,
         kDayScroll,
         plat::scroll::LineRight,
         {49, 12, 31},
         "Dec 31 49"},
        {"< from January 1950 would wrap to 2049",
         {50, 1, 20},
         plat::msg::Command,
         kPreviousMonth,
         0,
         {50, 1, 20},
         "Jan 20 50",
         true},
        {"left arrow on 1 January 1950",
         {50, 1, 1},
         plat::msg::HScroll,
         kDayScroll,
         plat::scroll::LineLeft,
         {50, 1, 1},
         "Jan  1 50",
         true},
        {"> from November 2049", {49, 11, 30}, plat::msg::Command, kNextMonth, 0, {49, 12, 1}, "Dec  1 49"},
        {"a page click on the scroll bar only shows the date",
         {95, 6, 7},
         plat::msg::HScroll,
         kDayScroll,
         plat::scroll::PageDown,
         {95, 6, 7},
         "Jun  7 95"},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the date directly leaves the text of the row before on show, so the text check
        // below also proves that a refused step or a page click writes the date out.
        program.spinnerDate = c.from;
        // beeps_ keeps counting from row to row, so only the difference belongs to this step.
        const int beepsBefore = beeps_;
        send(c.id, c.control, c.code);
        EXPECT_EQ(program.spinnerDate, c.to);
        // The day fills two columns, hence the two blanks in "Feb  1 95".
        EXPECT_EQ(text(kDateText), c.shown);
        EXPECT_EQ(beeps_ - beepsBefore, c.refused ? 1 : 0);
    }
}

TEST_F(DateSpinnerTest, LeavesOtherMessagesAlone) {
    program.spinnerDate = {95, 6, 7};
    // The date was set behind the dialog's back, so it is shown once here to give the final text
    // check a known start.
    ShowSpinnerDate();
    // An arrow of another scroll bar, and commands of other controls.
    HandleDateSpinner(dialog_, plat::msg::HScroll, plat::scroll::LineLeft, 0);
    send(plat::msg::Command, depositwithdraw::kRecallButton, 0);
    send(plat::msg::Command, 1, 0);
    // The scroll message above carried LineLeft but a zero handle. Had it been taken for the
    // spinner's own bar, the date would now be {95, 6, 6}.
    EXPECT_EQ(program.spinnerDate, (ShortDate{95, 6, 7}));
    EXPECT_EQ(text(kDateText), "Jun  7 95");
}

TEST_F(DateSpinnerTest, SetUpLinesTheButtonsAndScrollBarUpAfterTheFrame) {
    SetUpDateSpinner();
    const plat::Rect frame = GetControlRect(kFrame);
    const plat::Rect back = GetControlRect(kPreviousMonth);
    const plat::Rect scroll = GetControlRect(kDayScroll);
    const plat::Rect forward = GetControlRect(kNextMonth);
    // Neighbours overlap by one pixel: with a frame whose right is 100, the "<" button starts at
    // 99. Each position hangs on the control before it, so a change of one width shifts all those
    // after it.
    EXPECT_EQ(back.left, frame.right - 1);
    EXPECT_EQ(scroll.left, back.right - 1);
    EXPECT_EQ(forward.left, scroll.right - 1);
    for (const plat::Rect& r : {back, scroll, forward}) {
        EXPECT_EQ(r.top, frame.top);
        EXPECT_EQ(r.height(), frame.height());
    }
    // The date text sits inside its frame, one pixel above its fitted place.
    const plat::Rect date = GetControlRect(kDateText);
    // Both comparisons are strict, so a date text that reaches the frame's left or right edge
    // fails.
    EXPECT_GT(date.left, frame.left);
    EXPECT_LT(date.right, frame.right);
}

} // namespace
} // namespace tjr
