// Words in an edit field's text: the run a double click selects, and where Ctrl+Right and Ctrl+Left go,
// over letters (Windows-1252's accented ones too), blanks and punctuation, at both ends of the text.
#include "platform/controls/EditWords.h"

#include <gtest/gtest.h>

namespace plat::testing {
namespace {

using controls::NextWordStart;
using controls::PreviousWordStart;
using controls::RunAt;
using controls::TextRange;

TEST(EditWordsTest, ADoubleClickTakesTheRunOfOneKindUnderThePointer) {
    const struct {
        const char* text;
        std::size_t index;
        TextRange run;
    } cases[] = {
        {"alpha beta", 0, {0, 5}},
        {"alpha beta", 7, {6, 10}},
        {"alpha  beta", 6, {5, 7}},   // the blanks between two words
        {"c:\\tjr\\data", 4, {3, 6}}, // a word between punctuation
        {"c:\\tjr\\data", 1, {1, 3}}, // punctuation is a run of its own
        {"caf\xE9 au", 2, {0, 4}},    // an accented letter belongs to its word
        {"5\xD7"
         "3",
         0,
         {0, 1}},                    // the multiplication sign does not
        {"alpha beta", 99, {6, 10}}, // past the end: the last run
        {"", 0, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunAt(c.text, c.index), c.run) << c.text << " at " << c.index;
}

TEST(EditWordsTest, CtrlArrowsGoToTheStartsOfWords) {
    const struct {
        const char* text;
        std::size_t from;
        std::size_t next;
        std::size_t previous;
    } cases[] = {
        {"alpha beta gamma", 0, 6, 0},
        {"alpha beta gamma", 2, 6, 0},
        {"alpha beta gamma", 6, 11, 0},
        {"alpha beta gamma", 8, 11, 6},
        {"alpha beta gamma", 16, 16, 11},
        {"alpha   beta", 5, 8, 0}, // from the blanks: past them
        {"c:\\tjr", 0, 1, 0},
        {"c:\\tjr", 6, 6, 3},
        {"  lead", 0, 2, 0},
        {"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextWordStart(c.text, c.from), c.next) << c.text << " from " << c.from;
        EXPECT_EQ(PreviousWordStart(c.text, c.from), c.previous) << c.text << " from " << c.from;
    }
}

} // namespace
} // namespace plat::testing
