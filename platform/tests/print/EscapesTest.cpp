/*
 * Runs small print jobs against injected faults, wrong call order and cancellation, and checks
 * both what each escape returns and which files remain. A job goes through startDocument, newFrame
 * and endDocument on one context, and its PDF takes the port's name only when the end succeeds.
 * The folder object comes before the context in each test, because it sets the current folder and
 * starts the services with the fault plan.
 */
#include "PrintFolder.h"

#include "platform/api/Printer.h"
#include "platform/system/SessionEnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace plat::print::test {
namespace {

constexpr int Positive = 1; // in a table of expected results: any value above zero

struct JobResults {
    int start = 0;
    int frame = 0;
    int end = 0;
};

// One page with a line of text, each escape's result kept.
JobResults PrintOnePage(PrinterDC& dc) {
    // Goes on after a failed escape, so the results also show what the later ones return in a job
    // that has already failed.
    JobResults results;
    results.start = dc.startDocument("Tallyjar");
    dc.textOut(0, 0, "Hello");
    results.frame = dc.newFrame();
    results.end = dc.endDocument();
    return results;
}

// Folds success values into one, since the exact number is not fixed: 7 becomes 1, while 0 and -4
// stay as they are.
int Judged(int result) {
    return result > 0 ? Positive : result;
}

TEST(EscapesTest, EachEscapeReportsItsFailureAndAFailedJobLeavesNoFile) {
    const struct {
        const char* faults;
        JobResults expected;
    } cases[] = {
        {"", {Positive, Positive, Positive}},        {"startdoc@1=-1", {-1, -1, -1}},
        {"newframe@1=-4", {Positive, -4, -1}},       {"newframe@1=-5", {Positive, -5, -1}},
        {"newframe@1=-3", {Positive, -3, -3}},       {"enddoc@1=-1", {Positive, Positive, -1}},
        {"newframe@1=ENOSPC", {Positive, -4, -1}},   {"enddoc@1=ENOMEM", {Positive, Positive, -5}},
        {"write=ENOSPC", {Positive, -4, -1}}, // the page's bytes meet a full disk
        {"write=EIO", {Positive, -1, -1}},           {"flush@1=EIO", {Positive, Positive, -1}},
        {"replace@1=EIO", {Positive, Positive, -1}},
    };
    // A new folder for each case starts the services afresh with that case's faults alone.
    for (const auto& c : cases) {
        PrintFolder folder(c.faults);
        auto dc = CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF");
        ASSERT_NE(dc, nullptr) << c.faults;
        const JobResults got = PrintOnePage(*dc);
        EXPECT_EQ(Judged(got.start), c.expected.start) << c.faults;
        EXPECT_EQ(Judged(got.frame), c.expected.frame) << c.faults;
        EXPECT_EQ(Judged(got.end), c.expected.end) << c.faults;
        const bool printed = c.expected.end > 0;
        // Checked while the context still exists, so a failed job must have removed its partial
        // file by the time endDocument returns.
        EXPECT_EQ(folder.files(),
                  printed ? std::vector<std::string>{"TALLYJAR.PDF"} : std::vector<std::string>{})
            << c.faults;
    }
}

TEST(EscapesTest, AnInjectedSuccessIsReportedAsGiven) {
    PrintFolder folder("startdoc@1=7");
    auto dc = CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF");
    ASSERT_NE(dc, nullptr);
    const JobResults got = PrintOnePage(*dc);
    // The injected 7 replaces only the reported value; the job itself goes on and leaves its PDF.
    EXPECT_EQ(got.start, 7);
    EXPECT_GT(got.end, 0);
    EXPECT_EQ(folder.files(), std::vector<std::string>{"TALLYJAR.PDF"});
}

TEST(EscapesTest, EscapesOutOfOrderAreGeneralErrors) {
    PrintFolder folder;
    auto dc = CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF");
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->newFrame(), printresult::GeneralError);
    EXPECT_EQ(dc->endDocument(), printresult::GeneralError);
    // The two refused calls above have not spoiled the context: a document can still be started.
    ASSERT_GT(dc->startDocument("Tallyjar"), 0);
    EXPECT_EQ(dc->startDocument("Tallyjar"), printresult::GeneralError);
    ASSERT_GT(dc->newFrame(), 0);
    ASSERT_GT(dc->endDocument(), 0);
    EXPECT_EQ(dc->startDocument("Again"), printresult::GeneralError); // one document per context
    EXPECT_EQ(folder.files(), std::vector<std::string>{"TALLYJAR.PDF"});
}

// Starts with an older file under the port's name, so a cancelled job can be seen to leave it
// untouched.
class CancelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the context is made for the same name.
        std::ofstream(folder.path() / "TALLYJAR.PDF") << "last week's report";
        dc = CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF");
        ASSERT_NE(dc, nullptr);
    }

    // An abort procedure that answers "stop" from its nth call on.
    void stopAtCall(int n) {
        // With n = 2 the first call gives 1 < 2, go on, and the second 2 < 2, stop. The count only
        // grows, so the answer stays "stop".
        ASSERT_GT(dc->setAbortProcedure([this, n] { return ++calls < n; }), 0);
    }

    void expectOldReportKept() {
        // The exact list also rules out a partial file left beside the old report.
        EXPECT_EQ(folder.files(), std::vector<std::string>{"TALLYJAR.PDF"});
        EXPECT_EQ(ReadText(folder.path() / "TALLYJAR.PDF"), "last week's report");
    }

    // Declared before dc so that it is destroyed after it: the context goes while its folder and
    // services still stand.
    PrintFolder folder;
    std::unique_ptr<PrinterDC> dc;
    int calls = 0;
};

TEST_F(CancelTest, AStopWhileThePageIsProducedCancelsTheJob) {
    stopAtCall(2);
    ASSERT_GT(dc->startDocument("Tallyjar"), 0);
    EXPECT_EQ(dc->newFrame(), printresult::Cancelled);
    EXPECT_EQ(calls, 2); // no more questions once it said stop
    EXPECT_EQ(dc->endDocument(), printresult::Cancelled);
    // Once cancelled, the context refuses even a new abort procedure that would let the job go on.
    EXPECT_EQ(dc->setAbortProcedure([] { return true; }), printresult::Cancelled);
    EXPECT_EQ(calls, 2);
    expectOldReportKept();
}

// A session that the host ends cancels the job at its next band, whatever the abort procedure says.
TEST_F(CancelTest, AnEndingSessionCancelsTheJob) {
    // Far more calls than the five a one-page job makes, so the procedure itself does not stop
    // this one.
    stopAtCall(100);
    ASSERT_GT(dc->startDocument("Tallyjar"), 0);
    sys::RequestEnd();
    EXPECT_EQ(dc->newFrame(), printresult::Cancelled);
    // With the request withdrawn, the next Cancelled can come only from what the job remembers.
    sys::ForgetEndRequest();
    EXPECT_EQ(dc->endDocument(), printresult::Cancelled);
    expectOldReportKept();
}

TEST_F(CancelTest, AStopAtTheEndOfTheDocumentCancelsIt) {
    stopAtCall(5); // four calls for the page's bands, the fifth at the end
    ASSERT_GT(dc->startDocument("Tallyjar"), 0);
    ASSERT_GT(dc->newFrame(), 0);
    EXPECT_EQ(calls, 4);
    // A page that was produced in full does not commit the job; the old file is replaced only
    // after this last question.
    EXPECT_EQ(dc->endDocument(), printresult::Cancelled);
    expectOldReportKept();
}

TEST_F(CancelTest, AContextDeletedBeforeTheEndLeavesNoFile) {
    ASSERT_GT(dc->startDocument("Tallyjar"), 0);
    ASSERT_GT(dc->newFrame(), 0);
    // Destroys the context with its page produced but endDocument not called, which drops the job.
    dc.reset();
    expectOldReportKept();
}

} // namespace
} // namespace plat::print::test
