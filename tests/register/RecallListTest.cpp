// Recall: the memorized transactions of the dialog's kind without a schedule whose description starts
// with the typed text (a..z as A..Z, trailing blanks dropped); one is taken at once, several or an
// empty text go through the list, none gives a message.
#include "register/RecallList.h"

#include "platform/api/Keys.h"
#include "platform/api/ListBox.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "tests/entry/TransactionTemplateSession.h"

#include <cstring>

namespace tjr {
namespace {

using namespace depositwithdraw;

void AddMemorized(AccountRecord& a, std::uint8_t kind, const char* description, Amount amount,
                  std::uint8_t frequency = kNoSchedule) {
    MemorizedEntry& m = a.memorizedEntry(++a.memorizedCount);
    m = MemorizedEntry{};
    m.kind = kind;
    m.description = PaddedDescription(description);
    m.amount = amount;
    m.frequency = frequency;
}

// The memorized list of the tests, in its stored order.
void FillMemorized(AccountRecord& a) {
    a.memorizedCount = 0;
    AddMemorized(a, kDeposit, "  Bake sale", 200);           // 1
    AddMemorized(a, kDeposit, "alarm clock refund", 375);    // 2
    AddMemorized(a, kWithdrawal, "Album", 1299);             // 3
    AddMemorized(a, kDeposit, "Allowance", 500, kWeekly);    // 4: scheduled
    AddMemorized(a, kDeposit, "Aunt Alice gift", 2000);      // 5
    AddMemorized(a, kDeposit, "Car wash", 150);              // 6
    AddMemorized(a, kDeposit, "Pay", 1000);                  // 7
    AddMemorized(a, kWithdrawal, "Zoo trip", 800, kOneTime); // 8: scheduled
    // Entry 7 holds "Pay" only: whatever lies past its length counts as blanks.
    std::memcpy(a.memorizedEntry(7).description.text, "PayXround", 9);
    a.memorizedEntry(7).description.length = 3;
}

struct CandidateCase {
    std::uint8_t kind;
    const char* typed;
    std::vector<int> expected;
};

TEST(RecallCandidates, MatchTheKindUnscheduledAndThePrefix) {
    auto account = std::make_unique<AccountRecord>();
    *account = AccountRecord{};
    FillMemorized(*account);
    const CandidateCase cases[] = {
        {kDeposit, "al", {2}}, // Allowance has a schedule
        {kDeposit, "AL", {2}},
        {kDeposit, "a", {2, 5}},
        {kWithdrawal, "al", {3}},        // a withdrawal is offered to withdrawals only
        {kWithdrawal, "z", {}},          // scheduled once
        {kDeposit, "", {1, 2, 5, 6, 7}}, // an empty text matches every unscheduled deposit
        {kDeposit, "al   ", {2}},        // trailing blanks are dropped
        {kDeposit, "b", {}},             // leading blanks must match
        {kDeposit, "  b", {1}},
        {kDeposit, "car wash", {6}},
        {kDeposit, "car wash  ", {6}},
        {kDeposit, "car wash x", {}}, // longer than the text, going on with a letter
        {kDeposit, "pay", {7}},
        {kDeposit, "payx", {}}, // bytes beyond the length are blanks
        {kDeposit, "pay      ", {7}},
        {kDeposit, "x", {}},
    };
    for (const CandidateCase& c : cases) {
        EXPECT_EQ(RecallCandidates(*account, c.kind, c.typed), c.expected)
            << "kind " << int(c.kind) << " \"" << c.typed << '"';
    }
}

class RecallMemorizedTest : public testing::TransactionTemplateSession {
protected:
    void SetUp() override {
        TransactionTemplateSession::SetUp();
        FillMemorized(workingCopy);
        program.entryDialogMode = kNewDeposit;
        plat::SetControlText(dialog_, kAmountField, "1.00");
    }
    void recall(const char* typed) {
        plat::SetControlText(dialog_, kDescriptionField, typed);
        plat::SetFocus(control(kDescriptionField));
        RecallMemorized(typed);
    }
    // Reads the recall list's lines when it shows, then answers it with a key.
    void whenListShowsPress(int keyCode) {
        whenIdle([this, keyCode](plat::frontend::InputSink& s) {
            plat::Wnd list = plat::GetActiveWindow();
            listCaption_ = plat::GetWindowText(list);
            for (int i = 0; i < plat::ListGetCount(list, recalllist::kList); ++i)
                lines_.push_back(plat::ListGetText(list, recalllist::kList, i));
            selected_ = plat::ListGetCurSel(list, recalllist::kList);
            s.key(keyCode, true);
            s.key(keyCode, false);
        });
    }
    std::string listCaption_;
    std::vector<std::string> lines_;
    int selected_ = -1;
};

TEST_F(RecallMemorizedTest, OneMatchFillsTheFieldsAtOnce) {
    recall("al");
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(text(kDescriptionField), "alarm clock refund");
    EXPECT_EQ(text(kAmountField), "3.75");
    EXPECT_EQ(focusedId(), kAmountField);
}

TEST_F(RecallMemorizedTest, NoMatchTellsSoAndChangesNothing) {
    whenIdlePress(plat::key::Enter);
    recall("Zebra");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].caption, "Recall");
    EXPECT_EQ(boxes_[0].text, "No matching memorized transactions were found.");
    EXPECT_EQ(boxes_[0].icon, plat::BoxIcon::Information);
    EXPECT_EQ(text(kDescriptionField), "Zebra");
    EXPECT_EQ(text(kAmountField), "1.00");
    EXPECT_EQ(focusedId(), kDescriptionField);
}

TEST_F(RecallMemorizedTest, SeveralMatchesAreOfferedInTheListAndOkTakesTheSelectedOne) {
    whenListShowsPress(plat::key::Down);
    whenIdlePress(plat::key::Enter);
    recall("a");
    EXPECT_EQ(listCaption_, "Select from Memorized List");
    EXPECT_EQ(lines_, (std::vector<std::string>{"alarm clock refund       ", "Aunt Alice gift          "}));
    EXPECT_EQ(selected_, 0);
    EXPECT_EQ(text(kDescriptionField), "Aunt Alice gift");
    EXPECT_EQ(text(kAmountField), "20.00");
    EXPECT_EQ(focusedId(), kAmountField);
    EXPECT_EQ(CurrentWindow(), dialog_);
}

// With nothing typed the list shows even for a single candidate; Cancel leaves the dialog as it was.
TEST_F(RecallMemorizedTest, AnEmptyTextShowsTheListAndCancelChangesNothing) {
    program.entryDialogMode = kNewWithdrawal;
    whenListShowsPress(plat::key::Escape);
    recall("");
    EXPECT_EQ(lines_, std::vector<std::string>{"Album                    "});
    EXPECT_EQ(text(kDescriptionField), "");
    EXPECT_EQ(text(kAmountField), "1.00");
    EXPECT_EQ(focusedId(), kDescriptionField);
    EXPECT_EQ(CurrentWindow(), dialog_);
}

// An edit recalls transactions of the edited entry's kind.
TEST_F(RecallMemorizedTest, AnEditRecallsTheKindOfTheEditedEntry) {
    workingCopy.entryCount = 1;
    workingCopy.entry(1).kind = kWithdrawal;
    program.selectedRow = 1;
    program.entryDialogMode = kEditEntry;
    recall("al");
    EXPECT_EQ(text(kDescriptionField), "Album");
    EXPECT_EQ(text(kAmountField), "12.99");
}

} // namespace
} // namespace tjr
