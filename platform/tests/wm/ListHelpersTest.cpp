// The typed list box calls: one box changed step by step, the selection following the line it was on,
// bad indexes changing nothing, and a control that is missing or no list box holding no lines.
#include "ControlsFixture.h"

#include "platform/api/ListBox.h"

#include <iterator>
#include <string>
#include <vector>

namespace plat::testing {
namespace {

// Exercises the list box calls that take a parent window and a control id instead of a list
// handle. The main test runs a table of steps against a single box, and after each step compares
// the answer, the full list of lines and the selection. The other tests cover a sorted box, bad
// indexes, and ids that name a button or nothing, where the calls have to report an empty list.
constexpr int ListId = 12;
constexpr int ButtonId = 13;

class ListHelpersTest : public ControlsTest {
protected:
    void makeList(std::uint32_t listStyle) {
        makeControl(controlclass::ListBox, "", style::Border | style::VScroll | listStyle,
                    Rect::fromSize(10, 10, 150, 60), StockFont::System, ListId);
    }
    // Reads the box back through the same typed calls, so a count that disagrees with the readable
    // lines shows up as a difference.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (int i = 0; i < ListGetCount(parent_, ListId); ++i)
            out.push_back(ListGetText(parent_, ListId, i));
        return out;
    }
};

using Lines = std::vector<std::string>;

enum class Op {
    Add,
    Insert,
    Delete,
    Select,
    Reset
};

// One change and the complete state expected after it. For operations without an index or text
// those fields are fillers.
struct Step {
    Op op;
    int index;
    const char* text;
    int answer; // of Add and Insert; the others answer nothing
    Lines after;
    int selected;
};

int Apply(Wnd dialog, const Step& step) {
    switch (step.op) {
    case Op::Add:
        return ListAddString(dialog, ListId, step.text);
    case Op::Insert:
        return ListInsertString(dialog, ListId, step.index, step.text);
    case Op::Delete:
        ListDeleteString(dialog, ListId, step.index);
        break;
    case Op::Select:
        ListSetCurSel(dialog, ListId, step.index);
        break;
    case Op::Reset:
        ListResetContent(dialog, ListId);
        break;
    }
    // Delete, Select and Reset return nothing, so this matches the 0 their rows carry as the
    // answer.
    return 0;
}

TEST_F(ListHelpersTest, LinesAndSelectionStepByStep) {
    makeList(0);
    const Step steps[] = {
        {Op::Add, 0, "Bob", 0, {"Bob"}, -1},
        {Op::Add, 0, "Ann", 1, {"Bob", "Ann"}, -1},
        {Op::Insert, 0, "Cy", 0, {"Cy", "Bob", "Ann"}, -1},
        {Op::Insert, 3, "Dee", 3, {"Cy", "Bob", "Ann", "Dee"}, -1}, // at the count: at the end
        {Op::Insert, -1, "Eve", 4, {"Cy", "Bob", "Ann", "Dee", "Eve"}, -1},
        {Op::Insert, 6, "X", -1, {"Cy", "Bob", "Ann", "Dee", "Eve"}, -1},
        {Op::Insert, -2, "X", -1, {"Cy", "Bob", "Ann", "Dee", "Eve"}, -1},
        {Op::Select, 2, "", 0, {"Cy", "Bob", "Ann", "Dee", "Eve"}, 2},
        {Op::Insert, 1, "Al", 1, {"Cy", "Al", "Bob", "Ann", "Dee", "Eve"}, 3}, // the selection stays on Ann
        {Op::Delete, 0, "", 0, {"Al", "Bob", "Ann", "Dee", "Eve"}, 2},
        {Op::Delete, 4, "", 0, {"Al", "Bob", "Ann", "Dee"}, 2},
        {Op::Delete, 4, "", 0, {"Al", "Bob", "Ann", "Dee"}, 2},
        {Op::Delete, -1, "", 0, {"Al", "Bob", "Ann", "Dee"}, 2},
        {Op::Delete, 2, "", 0, {"Al", "Bob", "Dee"}, -1}, // the selected line
        {Op::Select, 2, "", 0, {"Al", "Bob", "Dee"}, 2},
        {Op::Select, 3, "", 0, {"Al", "Bob", "Dee"}, -1}, // out of range selects none
        {Op::Select, 0, "", 0, {"Al", "Bob", "Dee"}, 0},
        {Op::Select, -1, "", 0, {"Al", "Bob", "Dee"}, -1},
        {Op::Add, 0, "", 3, {"Al", "Bob", "Dee", ""}, -1},
        {Op::Reset, 0, "", 0, {}, -1},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // Counts from 1, so a failure names the row as a reader counts it.
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(Apply(parent_, steps[i]), steps[i].answer);
        EXPECT_EQ(lines(), steps[i].after);
        EXPECT_EQ(ListGetCurSel(parent_, ListId), steps[i].selected);
    }
}

TEST_F(ListHelpersTest, SortedBoxSortsAddedLinesButNotInsertedOnes) {
    makeList(liststyle::Sort);
    EXPECT_EQ(ListAddString(parent_, ListId, "pear"), 0);
    EXPECT_EQ(ListAddString(parent_, ListId, "Apple"), 0);
    // Sorting would put "banana" between the other two; -1 appends it at 2 regardless of the sort
    // style.
    EXPECT_EQ(ListInsertString(parent_, ListId, -1, "banana"), 2);
    EXPECT_EQ(lines(), (Lines{"Apple", "pear", "banana"}));
}

TEST_F(ListHelpersTest, TextOfABadIndexIsEmpty) {
    makeList(0);
    ListAddString(parent_, ListId, "only");
    // The box holds one line, so 1 is the first index past the end.
    for (int index : {-1, 1, 1000})
        EXPECT_EQ(ListGetText(parent_, ListId, index), "") << index;
}

TEST_F(ListHelpersTest, AMissingControlOrAnotherClassHoldsNoLines) {
    // A real control of another class; the loop's other id, 99, belongs to no control.
    makeControl(controlclass::Button, "OK", 0, Rect::fromSize(10, 80, 60, 20), StockFont::System, ButtonId);
    for (int id : {ButtonId, 99}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ListAddString(parent_, id, "x"), -1);
        EXPECT_EQ(ListInsertString(parent_, id, 0, "x"), -1);
        // These three calls answer nothing, so the readings after them have to show that they had
        // no effect.
        ListSetCurSel(parent_, id, 0);
        ListDeleteString(parent_, id, 0);
        ListResetContent(parent_, id);
        EXPECT_EQ(ListGetCount(parent_, id), 0);
        EXPECT_EQ(ListGetCurSel(parent_, id), -1);
        EXPECT_EQ(ListGetText(parent_, id, 0), "");
    }
}

} // namespace
} // namespace plat::testing
