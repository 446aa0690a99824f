/*
 * Lets the user pick one of two date formats and puts it into effect only on OK. The pending
 * choice is a local variable of ShowOptions, which the dialog procedure sets through a reference,
 * while dateFormatInEffect keeps its value until OK copies the choice over and saves.
 */
#include "admin/OptionsDialog.h"

#include "common/DialogPlumbing.h"
#include "common/ProgramDialog.h"
#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "resources/AdminDialogs.h"
#include "state/AccountData.h"
#include "state/ConfirmedChange.h"
#include "state/ProgramState.h"

#include <cstdint>

namespace tjr {

namespace {

using namespace options;

constexpr int kOptionsHelpTopic = 27;

// Marks the radio button of `format` and clears the other one.
void ShowChoice(std::uint8_t format) {
    // Whatever is not kMonthDayYear counts as day first, so one of the two buttons is marked for
    // every value.
    bool dayFirst = format != kMonthDayYear;
    CheckControl(dayFirst ? kDayMonthYearButton : kMonthDayYearButton);
    UncheckControl(dayFirst ? kMonthDayYearButton : kDayMonthYearButton);
}

void Open(plat::Wnd dialog, std::uint8_t& chosenDateFormat) {
    // The choice starts as one of the two known constants, so OK without a click stores one of
    // these even if the format in effect held some other value.
    chosenDateFormat = dateFormatInEffect != kMonthDayYear ? kDayMonthYear : kMonthDayYear;
    ShowChoice(chosenDateFormat);
    // Only the date format is offered: the calculator path stays as the data file has it.
    plat::ShowWindow(plat::GetControl(dialog, kCalculatorPathLabel), plat::Show::Hide);
    plat::ShowWindow(plat::GetControl(dialog, kCalculatorPathField), plat::Show::Hide);
}

bool OptionsProc(std::uint8_t& chosenDateFormat, plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1) {
    switch (id) {
    case plat::msg::InitDialog:
        Open(dialog, chosenDateFormat);
        return false;
    case plat::msg::Command:
        break;
    default:
        return false;
    }
    int command = int(plat::LowWord(p1));
    switch (command) {
    case kMonthDayYearButton:
    case kDayMonthYearButton:
        // A click changes only the pending choice and the marks; Cancel can still drop it.
        chosenDateFormat = command == kDayMonthYearButton ? kDayMonthYear : kMonthDayYear;
        ShowChoice(chosenDateFormat);
        return true;
    case plat::dialogid::Ok:
        dateFormatInEffect = chosenDateFormat;
        dataImage.header.reserved13 = 0;
        SaveConfirmedChange();
        // OK goes on to close the dialog as Cancel does.
        [[fallthrough]];
    case plat::dialogid::Cancel:
        plat::EndDialog(dialog, command);
        return true;
    default:
        return false;
    }
}

} // namespace

void ShowOptions() {
    // This value is only a start: Open replaces it before a button can be clicked.
    std::uint8_t chosenDateFormat = kMonthDayYear;
    RunProgramDialog(
        OptionsTemplate(), program.mainWindow, kOptionsHelpTopic,
        [&chosenDateFormat](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
            return OptionsProc(chosenDateFormat, dialog, id, p1);
        });
    plat::InvalidateRect(program.mainWindow, nullptr, false);
}

} // namespace tjr
