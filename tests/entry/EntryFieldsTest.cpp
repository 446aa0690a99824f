// OK's reading of the transaction dialog's fields: the description (25 characters) and the amount (8)
// as typed, or the message that refuses them with the offending field focused; and the texts an
// entry's description and amount show in the fields.
#include "entry/EntryFields.h"

#include "TransactionTemplateSession.h"
#include "common/MessageTable.h"
#include "platform/api/Keys.h"

#include <string>
#include <vector>

namespace tjr {
namespace {

using namespace depositwithdraw;

class EntryFieldsTest : public testing::TransactionTemplateSession {};

struct FieldsCase {
    const char* description;
    const char* amount;
    int error;        // 0: accepted
    int focusedField; // with an error
    const char* stored;
    Amount cents;
};

TEST_F(EntryFieldsTest, ReadsTheFieldsOrRefusesThemWithTheirMessage) {
    const FieldsCase cases[] = {
        {"Pocket money", "5", 0, 0, "Pocket money             ", 500},
        {"  Leading kept", " 12.50", 0, 0, "  Leading kept           ", 1250},
        {"Toy", "99999.99", 0, 0, "Toy                      ", 9'999'999},
        {"Toy", "99999.999", 0, 0, "Toy                      ", 9'999'999}, // a ninth character is ignored
        {"Toy", "1E3", 0, 0, "Toy                      ", 100'000},
        {"abcdefghijklmnopqrstuvwxyz0123", "1", 0, 0, "abcdefghijklmnopqrstuvwxy", 100},
        {"", "5", 15, kDescriptionField, "", 0},
        {"   ", "5", 15, kDescriptionField, "", 0},
        {"", "", 15, kDescriptionField, "", 0}, // the description is judged first
        {"Toy", "", 15, kAmountField, "", 0},
        {"Toy", "   ", 15, kAmountField, "", 0},
        {"Toy", "abc", 12, kAmountField, "", 0},
        {"Toy", "1,000", 12, kAmountField, "", 0},
        {"Toy", "12.50 ", 12, kAmountField, "", 0},
        {"Toy", "-3", 13, kAmountField, "", 0},
        {"Toy", "100000", 14, kAmountField, "", 0},
    };
    for (const FieldsCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.description + "\" \"" + c.amount + "\"");
        boxes_.clear();
        plat::SetControlText(dialog_, kDescriptionField, c.description);
        plat::SetControlText(dialog_, kAmountField, c.amount);
        plat::SetFocus(control(kRecallButton));
        if (c.error != 0) whenIdlePress(plat::key::Enter);
        const std::optional<TypedEntry> typed = ReadTypedEntry(dialog_);
        if (c.error == 0) {
            ASSERT_TRUE(typed.has_value());
            EXPECT_TRUE(boxes_.empty());
            EXPECT_EQ(typed->description.view(), c.stored);
            EXPECT_EQ(typed->amount, c.cents);
        } else {
            EXPECT_FALSE(typed.has_value());
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].caption, "Error");
            EXPECT_EQ(boxes_[0].text, ErrorText(c.error));
            EXPECT_EQ(focusedId(), c.focusedField);
        }
    }
}

// A further check of the description (a goal's that no other goal has it) sees the padded text after
// the blank check and before the amount is judged; its refusal leaves the focus on the description.
TEST_F(EntryFieldsTest, AFurtherDescriptionCheckComesBetweenTheBlankCheckAndTheAmount) {
    std::vector<std::string> checked;
    const DescriptionCheck refuseToys = [&checked](const Description& description) {
        checked.emplace_back(description.view());
        return description.view().substr(0, 3) != "Toy";
    };
    plat::SetFocus(control(kRecallButton));
    plat::SetControlText(dialog_, kDescriptionField, "Toy");
    plat::SetControlText(dialog_, kAmountField, "abc");
    EXPECT_FALSE(ReadTypedEntry(dialog_, refuseToys).has_value());
    EXPECT_TRUE(boxes_.empty()) << "the amount is not judged once the description is refused";
    EXPECT_EQ(focusedId(), kDescriptionField);

    plat::SetControlText(dialog_, kDescriptionField, "   ");
    whenIdlePress(plat::key::Enter);
    EXPECT_FALSE(ReadTypedEntry(dialog_, refuseToys).has_value());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, ErrorText(15));

    plat::SetControlText(dialog_, kDescriptionField, "Kite");
    plat::SetControlText(dialog_, kAmountField, "4.50");
    const std::optional<TypedEntry> typed = ReadTypedEntry(dialog_, refuseToys);
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(typed->amount, 450);
    EXPECT_EQ(checked, (std::vector<std::string>{"Toy                      ", "Kite                     "}));
}

TEST(EntryFieldTexts, ShowTheDescriptionWithoutTrailingBlanksAndTheAmountPlain) {
    EXPECT_EQ(DescriptionFieldText(PaddedDescription(" Gift from Gran")), " Gift from Gran");
    EXPECT_EQ(AmountFieldText(1250), "12.50");
    EXPECT_EQ(AmountFieldText(5), "0.05");
    EXPECT_EQ(AmountFieldText(0), "0.00");
    EXPECT_EQ(AmountFieldText(9'999'999), "99999.99");
}

// Bytes past a description's length are not part of it: they show and compare as blanks.
TEST(EntryFieldTexts, BytesBeyondTheLengthCountAsBlanks) {
    Description d = PaddedDescription("Paper round");
    d.length = 5;
    EXPECT_EQ(DescriptionFieldText(d), "Paper");
    d.text[5] = '\0';
    EXPECT_EQ(DescriptionFieldText(d), "Paper");
}

} // namespace
} // namespace tjr
