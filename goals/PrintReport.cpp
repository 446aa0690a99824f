// The printed report: the question, the default printer's device context on a page of 80 columns and 66
// lines, the PRINT_ABORT dialog over the disabled main window while the page is produced, and the page
// itself: the account's name, the savings graph in black, the 53 weekly balances in three columns and the
// goals.
#include "goals/PrintReport.h"

#include "common/CurrentWindow.h"
#include "common/MessageBoxes.h"
#include "common/ProgramDialog.h"
#include "goals/DefaultPrinter.h"
#include "goals/PrintAbort.h"
#include "goals/SavingsGraph.h"
#include "goals/WeeklyProjection.h"
#include "platform/api/Dialog.h"
#include "platform/api/Printer.h"
#include "platform/api/Window.h"
#include "resources/PrintDialogs.h"
#include "state/AccountData.h"
#include "state/DateInEffect.h"
#include "state/ProgramState.h"
#include "values/AmountText.h"
#include "values/DateText.h"
#include "values/Dates.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tjr {

namespace {

constexpr int kPrintQuestion = 11;
constexpr int kNoPrinter = 22;
constexpr int kPrinterError = 25;
constexpr int kNoRoomToPrint = 26;

constexpr std::string_view kDocumentName = "Tallyjar";
constexpr int kPageColumns = 80;
constexpr int kPageLines = 66;

// Where things stand on the page, in columns and lines.
constexpr int kTitleColumn = 40;
constexpr int kTitleLine = 4;
constexpr int kGraphLeftColumn = 22;
constexpr int kGraphRightColumn = 65;
constexpr int kGraphTopLine = 7;
constexpr int kGraphBottomLine = 24; // two lines above line 26 for the month band, as in the graph dialog
constexpr int kWeeksPerTableColumn = 18;
constexpr int kTableColumns[] = {8, 33, 58};
constexpr int kTableFirstLine = 29;
constexpr int kGoalsColumn = 8;
constexpr int kGoalsLine = 49;
constexpr int kGoalColumn = 10;
constexpr int kDaysPerWeek = 7;

// The page's grid in printer pixels.
struct PageGrid {
    int columnWidth = 0;
    int lineHeight = 0;
};

void WriteAt(plat::DeviceContext& dc, const PageGrid& grid, int column, int line, std::string_view text) {
    dc.textOut(column * grid.columnWidth, line * grid.lineHeight, text);
}

void PrintTitle(plat::DeviceContext& dc, const PageGrid& grid) {
    dc.setTextAlign(plat::TextAlign::Center);
    WriteAt(dc, grid, kTitleColumn, kTitleLine, workingCopy.name.view());
    dc.setTextAlign(plat::TextAlign::Left);
}

void PrintGraph(plat::DeviceContext& dc, const PageGrid& grid) {
    GraphLayout layout;
    layout.dc = &dc;
    layout.monochrome = true;
    layout.scaleIndex = 0;
    layout.barCount = kProjectionWeeks;
    layout.bars = program.weeklyProjection;
    layout.firstDate = program.today;
    layout.left = kGraphLeftColumn * grid.columnWidth;
    layout.right = kGraphRightColumn * grid.columnWidth;
    layout.top = kGraphTopLine * grid.lineHeight;
    layout.bottom = kGraphBottomLine * grid.lineHeight;
    layout.charWidth = grid.columnWidth;
    layout.lineHeight = grid.lineHeight;
    DrawSavingsGraph(layout);
}

// A week's date and balance in 18 characters: the amount's leading space makes room for the date's
// last, and an amount that fills all ten places cannot be shown.
std::string WeekLine(const ShortDate& date, Amount balance) {
    const std::string amount = FormatAmount(balance);
    std::string line = FormatDate(date.month, date.day, date.year);
    line += amount.front() == ' ' ? amount.substr(1) : std::string(9, '*');
    return line;
}

void PrintWeeklyTable(plat::DeviceContext& dc, const PageGrid& grid) {
    ShortDate date = program.today;
    for (int week = 0; week < kProjectionWeeks; ++week) {
        const int column = kTableColumns[week / kWeeksPerTableColumn];
        const int line = kTableFirstLine + week % kWeeksPerTableColumn;
        WriteAt(dc, grid, column, line, WeekLine(date, program.weeklyProjection[std::size_t(week)]));
        StepDate(date, kDaysPerWeek);
    }
}

void PrintGoals(plat::DeviceContext& dc, const PageGrid& grid) {
    if (workingCopy.goalCount == 0) return;
    WriteAt(dc, grid, kGoalsColumn, kGoalsLine, "Goals");
    for (int i = 1; i <= workingCopy.goalCount; ++i) {
        const GoalEntry& goal = workingCopy.goal(i);
        const std::string line = goal.description.padded() + " " +
                                 FormatDate(goal.date.month, goal.date.day, goal.date.year) +
                                 FormatAmount(goal.amount);
        WriteAt(dc, grid, kGoalColumn, kGoalsLine + i, line);
    }
}

// The document from its start to its end; each escape's failure stops it where it happens.
void PrintDocument(plat::PrinterDC& dc, const PageGrid& grid) {
    if (CheckPrintResult(dc.startDocument(kDocumentName))) return;
    PrintTitle(dc, grid);
    ComputeWeeklyProjection();
    PrintGraph(dc, grid);
    PrintWeeklyTable(dc, grid);
    PrintGoals(dc, grid);
    if (CheckPrintResult(dc.newFrame())) return;
    CheckPrintResult(dc.endDocument());
}

// Prints with the window disabled and PRINT_ABORT open, then puts everything back: the window enabled
// and active, the dialog destroyed and the printer's context deleted.
void RunPrintJob(std::unique_ptr<plat::PrinterDC> dc, plat::Wnd window) {
    const PageGrid grid{dc->deviceCaps(plat::PrinterCap::PrintableWidth) / kPageColumns,
                        dc->deviceCaps(plat::PrinterCap::PrintableHeight) / kPageLines};
    plat::EnableWindow(window, false);
    // Ends with this function, after the context is deleted: what it held back is posted once all is put
    // back.
    PrintJobWatch watch;
    dc->setAbortProcedure(PrintAbortProcedure);
    const plat::Wnd dialog = plat::CreateDialog(PrintAbortTemplate(), window, PrintAbortDialogProc);
    watch.watchDialog(dialog);
    if (dialog) {
        plat::ShowWindow(dialog, plat::Show::Normal);
        plat::UpdateWindow(dialog);
    }
    PrintDocument(*dc, grid);
    plat::EnableWindow(window, true);
    if (dialog) {
        plat::DestroyWindow(dialog);
        // A dialog that Cancel hid passed the activation on while the window was disabled.
        plat::SetActiveWindow(window);
    }
    dc.reset();
}

} // namespace

bool CheckPrintResult(int result) {
    switch (result) {
    case plat::printresult::GeneralError:
        ShowError(kPrinterError);
        return true;
    case plat::printresult::Cancelled:
        return true;
    case plat::printresult::OutOfDisk:
    case plat::printresult::OutOfMemory:
        ShowError(kNoRoomToPrint);
        return true;
    default:
        return false;
    }
}

void PrintReport() {
    if (!AskOkCancel(kPrintQuestion)) return;
    if (!FindDefaultPrinter()) {
        ShowError(kNoPrinter);
        return;
    }
    CurrentWindowScope callerWindow;
    const plat::Wnd window = CurrentWindow();
    std::unique_ptr<plat::PrinterDC> dc = plat::CreatePrinterDC(
        defaultPrinter.printerDriver, defaultPrinter.printerDevice, defaultPrinter.printerPort);
    // A printer that gives no context is as good as none: nothing is drawn, and nothing is left to undo.
    if (!dc) {
        ShowError(kNoPrinter);
        return;
    }
    RunPrintJob(std::move(dc), window);
}

} // namespace tjr
