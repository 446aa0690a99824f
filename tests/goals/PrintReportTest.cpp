// The printed report run from the register: where its texts stand on the page, how each escape's
// failure is judged, a printer that gives no context, and what ends the program while it prints (a close
// of the main window, the quit message, the session's end): the job is cancelled and everything put back
// before the program may end.
#include "goals/PrintReport.h"

#include "platform/api/Printer.h"
#include "platform/system/SessionEnd.h"
#include "platform/tests/print/PrintFolder.h"
#include "state/AccountData.h"
#include "tests/register/RegisterScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tjr {
namespace {

namespace pt = plat::print::test;

constexpr const char* kNoPrinterBox = "Error: An active printer is not set up.";

// A word's place on the page's grid of 80 columns (30 pixels) and 66 lines (47 pixels), from the
// printable area's corner a quarter inch in.
struct GridPlace {
    int column = 0;
    int line = 0;
    friend bool operator==(const GridPlace&, const GridPlace&) = default;
};

GridPlace PlaceOf(const pt::Word& word) {
    constexpr double kPixelsPerPoint = 300.0 / 72;
    constexpr double kMargin = 75;
    return {int(std::lround((word.xMin * kPixelsPerPoint - kMargin) / 30)),
            int(std::lround((word.yMin * kPixelsPerPoint - kMargin) / 47))};
}

class PrintReportTest : public testing::RegisterScreenTest {
protected:
    void SetUp() override {
        RegisterScreenTest::SetUp();
        account().openingBalance = 2500;
        giveGoal(1, "Bike", {27, 3, 1}, 1200);
        giveGoal(2, "Kite", {27, 6, 15}, 800);
        account().goalCount = 2;
        enter();
    }
    void TearDown() override {
        folder_.reset();
        RegisterScreenTest::TearDown();
    }

    void giveGoal(int i, const char* description, ShortDate date, Amount amount) {
        GoalEntry& g = account().goal(i);
        g = GoalEntry{};
        g.description = PaddedDescription(description);
        g.date = date;
        g.amount = amount;
    }

    // A fresh printing folder with the fault list given; the question will be answered with OK, and
    // `then` runs in the same turn, after the click.
    void prepare(std::string_view faults, std::function<void()> then = nullptr) {
        folder_.emplace(faults);
        whenIdle([then](plat::frontend::InputSink& s) {
            plat::testing::ClickAtCentre(s, plat::GetControl(plat::GetTopLevelWindows().front(), 1));
            if (then) then();
        });
    }
    void writeProfile(std::string_view text) { std::ofstream(folder_->path() / ".home" / "WIN.INI") << text; }

    // The report left nothing of itself: the main window enabled and active, and no PRINT_ABORT on the
    // screen.
    void expectPutBack() {
        EXPECT_TRUE(plat::IsWindowEnabled(program.mainWindow));
        EXPECT_EQ(plat::GetActiveWindow(), program.mainWindow);
        for (plat::Wnd w : plat::GetTopLevelWindows())
            EXPECT_NE(plat::GetWindowText(w), "Printing");
    }
    std::vector<std::string> files() const { return folder_->files(); }
    std::filesystem::path pdf() const { return folder_->path() / "TALLYJAR.PDF"; }

    std::optional<pt::PrintFolder> folder_;
};

TEST_F(PrintReportTest, TheTextsStandInTheirColumnsAndLinesOnOnePage) {
    ASSERT_TRUE(pt::HavePoppler()) << "the test reads the PDF back with poppler-utils: install it";
    prepare("");
    PrintReport();
    EXPECT_EQ(boxes(), std::vector<std::string>{"Print: Print Tallyjar report?"});
    expectPutBack();
    ASSERT_EQ(files(), std::vector<std::string>{"TALLYJAR.PDF"});
    EXPECT_EQ(pt::Info(pdf(), "Pages"), "1");
    EXPECT_EQ(pt::Info(pdf(), "Title"), "Tallyjar");

    std::map<std::string, std::vector<GridPlace>> places;
    for (const pt::Word& w : pt::Words(pdf()))
        places[w.text].push_back(PlaceOf(w));
    // The name centred on column 40: "Ann" takes columns 38.5 to 41.5.
    ASSERT_EQ(places["Ann"].size(), 1u);
    EXPECT_EQ(places["Ann"][0].line, 4);
    EXPECT_NEAR(places["Ann"][0].column, 39, 1);
    // Weeks 0, 17, 18, 35, 36 and 52 of the table: their dates' month names.
    const struct {
        const char* month;
        const char* day;
        GridPlace place;
    } weeks[] = {
        {"Dec", "16", {8, 29}},  {"Apr", "14", {8, 46}},  {"Apr", "21", {33, 29}},
        {"Aug", "18", {33, 46}}, {"Aug", "25", {58, 29}}, {"Dec", "15", {58, 45}},
    };
    for (const auto& w : weeks) {
        SCOPED_TRACE(std::string(w.month) + " " + w.day);
        EXPECT_NE(std::find(places[w.month].begin(), places[w.month].end(), w.place), places[w.month].end());
    }
    // 53 weekly dates in all, and the two goals' dates.
    std::size_t dates = 0;
    for (const char* month :
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
        dates += places[month].size();
    EXPECT_EQ(dates, 53u + 2u);
    EXPECT_EQ(places["Goals"], (std::vector<GridPlace>{{8, 49}}));
    EXPECT_EQ(places["Bike"], (std::vector<GridPlace>{{10, 50}}));
    EXPECT_EQ(places["Kite"], (std::vector<GridPlace>{{10, 51}}));
    const std::vector<GridPlace>& balances = places["25.00"]; // today's balance beside today's date
    EXPECT_NE(std::find(balances.begin(), balances.end(), GridPlace{21, 29}), balances.end());
}

TEST_F(PrintReportTest, EachEscapeResultIsJudgedByTheFailureItReports) {
    const struct {
        int result;
        bool stops;
        const char* box; // none when empty
    } cases[] = {
        {plat::printresult::GeneralError, true, "Error: Printer Error."},
        {plat::printresult::Cancelled, true, ""},
        {plat::printresult::OutOfDisk, true, "Error: Not enough memory or disk space to print."},
        {plat::printresult::OutOfMemory, true, "Error: Not enough memory or disk space to print."},
        {-2, false, ""},
        {0, false, ""},
        {1, false, ""},
        {7, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        boxes().clear();
        if (*c.box) whenIdleClickOk();
        EXPECT_EQ(CheckPrintResult(c.result), c.stops);
        EXPECT_EQ(boxes(), *c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    }
}

TEST_F(PrintReportTest, AFailedEscapeShowsItsMessageAndLeavesNoFile) {
    const struct {
        const char* faults;
        const char* box;
    } cases[] = {
        {"startdoc@1=-1", "Error: Printer Error."},
        {"newframe@1=-4", "Error: Not enough memory or disk space to print."},
        {"enddoc@1=-5", "Error: Not enough memory or disk space to print."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faults);
        boxes().clear();
        prepare(c.faults);
        whenIdleClickOk();
        PrintReport();
        EXPECT_EQ(boxes(), (std::vector<std::string>{"Print: Print Tallyjar report?", c.box}));
        expectPutBack();
        EXPECT_TRUE(files().empty());
    }
}

TEST_F(PrintReportTest, APrinterThatGivesNoContextCountsAsNone) {
    prepare("");
    writeProfile("[windows]\ndevice=Tallyjar PDF,NOSUCH,TALLYJAR.PDF\n");
    whenIdleClickOk();
    PrintReport();
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Print: Print Tallyjar report?", kNoPrinterBox}));
    expectPutBack();
    EXPECT_TRUE(files().empty());
}

// While the abort procedure hands messages on, one that would end the program must not reach it in the
// middle of the job: the job is cancelled, and the message comes back once the report has put
// everything back, for the program's own ending (which saves the data).
TEST_F(PrintReportTest, AnEndOfTheProgramMetWhilePrintingWaitsForTheCleanUp) {
    const struct {
        const char* name;
        plat::MessageId id;
        std::uintptr_t p1;
        bool toMain;
    } cases[] = {
        {"close from the system menu", plat::msg::SysCommand, plat::syscmd::Close, true},
        {"close", plat::msg::Close, 0, true},
        {"quit", plat::msg::Quit, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare("", [&c] {
            if (c.toMain) {
                plat::PostMessage(program.mainWindow, c.id, c.p1, 0);
            } else {
                plat::PostQuitMessage(0);
            }
        });
        PrintReport();
        expectPutBack();
        EXPECT_TRUE(files().empty()) << "the job was not cancelled";
        EXPECT_EQ(boxes(), std::vector<std::string>{"Print: Print Tallyjar report?"});
        boxes().clear();
        // What is waiting: the message, once, among the paints of the windows uncovered.
        int found = 0;
        plat::Message m;
        while (plat::PeekMessage(m, plat::Peek::Remove)) {
            if (m.id == plat::msg::Paint) {
                plat::DispatchMessage(m);
                continue;
            }
            EXPECT_EQ(m.id, c.id);
            EXPECT_EQ(m.window, c.toMain ? program.mainWindow : plat::Wnd{});
            ++found;
        }
        EXPECT_EQ(found, 1);
    }
}

TEST_F(PrintReportTest, TheSessionEndingWhileAnErrorShowsStillPutsEverythingBack) {
    prepare("newframe@1=-4");
    whenIdle([](plat::frontend::InputSink&) { plat::sys::RequestEnd(); }); // at the error box
    PrintReport();
    plat::sys::ForgetEndRequest();
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Print: Print Tallyjar report?",
                                                 "Error: Not enough memory or disk space to print."}));
    expectPutBack();
    EXPECT_TRUE(files().empty());
}

TEST_F(PrintReportTest, CancelInThePrintingDialogStopsTheJobAndLeavesTheOldReport) {
    prepare("printcancel@2");
    std::ofstream(pdf()) << "last week's report";
    PrintReport();
    EXPECT_EQ(boxes(), std::vector<std::string>{"Print: Print Tallyjar report?"});
    expectPutBack();
    EXPECT_EQ(files(), std::vector<std::string>{"TALLYJAR.PDF"});
    EXPECT_EQ(pt::ReadText(pdf()), "last week's report");
}

} // namespace
} // namespace tjr
