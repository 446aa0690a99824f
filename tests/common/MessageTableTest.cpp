/*
 * Checks the content of the message boxes: BoxFor takes a kind and a number and gives the caption,
 * text, buttons, icon and default button. Code 0 stands for the caption and text last given to
 * PrepareMessage. These stay stored after a box has read them, so each test that uses code 0
 * prepares its own message first.
 */
#include "common/MessageTable.h"

#include "common/PreparedMessage.h"
#include "store/DataFile.h"

#include <gtest/gtest.h>
#include <string>

namespace tjr {
namespace {

using plat::BoxButtons;
using plat::BoxIcon;

// Buttons are counted from 1, so in an OK and Cancel box a default of 2 means Cancel.
void ExpectStyle(const BoxContent& box, BoxButtons buttons, BoxIcon icon, int defaultButton) {
    EXPECT_EQ(box.style.buttons, buttons);
    EXPECT_EQ(box.style.icon, icon);
    EXPECT_EQ(box.style.defaultButton, defaultButton);
}

struct ErrorCase {
    int code;
    const char* text;
};

TEST(ErrorBox, ShowsEveryNumberedTextWithTheCaptionError) {
    const ErrorCase cases[] = {
        {10, "Wrong Password."},
        {11, "This Account Name is already used."},
        {12, "A number is expected in this field."},
        {13, "A negative number is not allowed."},
        {14, "This number is too large."},
        {15, "This field cannot be blank."},
        {16, "Bad characters are found in this entry field."},
        {17, "The day value is too large."},
        {18, "A Supervisor Password is required if there are Kids Passwords."},
        {19, "This Goal Description is already used."},
        {20, "This account is empty."},
        {21, "Cannot run Calculator."},
        {22, "An active printer is not set up."},
        {23, "The entered Supervisor Passwords do not match."},
        {25, "Printer Error."},
        {26, "Not enough memory or disk space to print."},
        {27, "Install cannot create the icon.  Use File/New at the Program Manager menu."},
        {99, "Tallyjar is already running."},
    };
    for (const ErrorCase& c : cases) {
        const BoxContent box = BoxFor(BoxKind::Error, c.code);
        EXPECT_EQ(box.caption, "Error") << c.code;
        EXPECT_EQ(box.text, c.text) << c.code;
        ExpectStyle(box, BoxButtons::Ok, BoxIcon::Stop, 1);
    }
    // 24 is a gap in the numbering: ErrorText gives an empty string for it, which BoxFor replaces,
    // as the next test shows.
    EXPECT_EQ(ErrorText(24), "");
}

// A number without a text says which message it was instead of showing an empty box.
TEST(ErrorBox, ANumberWithoutATextShowsTheNumber) {
    EXPECT_EQ(BoxFor(BoxKind::Error, 24).text, "Message 24");
    EXPECT_EQ(BoxFor(BoxKind::Error, 24).caption, "Error");
    // Each kind has its own numbers: 12 has a text as an error but none as a question.
    EXPECT_EQ(BoxFor(BoxKind::Question, 12).text, "Message 12");
    EXPECT_EQ(BoxFor(BoxKind::Information, 7).text, "Message 7");
}

TEST(ErrorBox, Code0ShowsThePreparedCaptionAndText) {
    PrepareMessage("Disk Error", "Cannot find file KIDSDATA.TJR.");
    const BoxContent box = BoxFor(BoxKind::Error, 0);
    EXPECT_EQ(box.caption, "Disk Error");
    EXPECT_EQ(box.text, "Cannot find file KIDSDATA.TJR.");
    // Code 0 changes only the caption and the text; the buttons and the icon still come from the
    // kind.
    ExpectStyle(box, BoxButtons::Ok, BoxIcon::Stop, 1);
}

TEST(QuestionBox, HasOkAndCancelWithCancelTheDefault) {
    // As an error, 11 is the text about an account name already in use; as a question it asks
    // about printing.
    const BoxContent print = BoxFor(BoxKind::Question, 11);
    EXPECT_EQ(print.caption, "Print");
    EXPECT_EQ(print.text, "Print Tallyjar report?");
    ExpectStyle(print, BoxButtons::OkCancel, BoxIcon::Question, 2);

    PrepareMessage("Delete", "Delete this entry?");
    const BoxContent prepared = BoxFor(BoxKind::Question, 0);
    EXPECT_EQ(prepared.caption, "Delete");
    EXPECT_EQ(prepared.text, "Delete this entry?");
    ExpectStyle(prepared, BoxButtons::OkCancel, BoxIcon::Question, 2);
}

TEST(InformationBox, ShowsThePreparedMessage) {
    PrepareMessage("Recall", "No memorized transaction matches.");
    const BoxContent box = BoxFor(BoxKind::Information, 0);
    EXPECT_EQ(box.caption, "Recall");
    EXPECT_EQ(box.text, "No memorized transaction matches.");
    ExpectStyle(box, BoxButtons::Ok, BoxIcon::Information, 1);
}

TEST(PreparedMessage, IsCutToItsLengthsAndKeptAfterTheBox) {
    // The caption is 5 characters over its limit of 40. The text has 149 + 3 = 152 characters and
    // is cut to 150, so of "XYZ" only the X remains; the different letters show exactly where the
    // cut falls.
    const std::string caption(45, 'c');
    std::string text(149, 't');
    text += "XYZ";
    PrepareMessage(caption, text);
    const BoxContent box = BoxFor(BoxKind::Error, 0);
    EXPECT_EQ(box.caption, std::string(40, 'c'));
    EXPECT_EQ(box.text, std::string(149, 't') + "X");
    EXPECT_EQ(PreparedText(), box.text);
    // A second reading gives the same text, so showing a box does not use up the message.
    EXPECT_EQ(BoxFor(BoxKind::Error, 0).text, box.text);
}

TEST(PreparedMessage, TheLongestDataErrorFitsUncut) {
    // If this text grew beyond 150 characters, the stored copy would be shorter than the original
    // and the comparison would fail.
    PrepareMessage("Error", DataErrorText(82));
    EXPECT_EQ(PreparedText(), DataErrorText(82));
}

} // namespace
} // namespace tjr
