// The Calculator: its arithmetic as a table of keys and displays, and its window as a program finds it:
// started as calc.exe, looked up by module and by title, typed into, clicked, minimized and restored.
#include "DesktopFixture.h"

#include "platform/api/Keys.h"
#include "platform/api/Programs.h"
#include "platform/desktop/Calculator.h"
#include "platform/desktop/CalculatorEngine.h"

namespace plat::testing {
namespace {

using desktop::CalcOperation;
using desktop::CalculatorEngine;

// Keys: digits, ".", "+ - * /", "=", "C" clear, "E" clear entry, "n" negate, "<" backspace.
std::string DisplayAfter(std::string_view keys) {
    CalculatorEngine calc;
    for (char k : keys) {
        if (k >= '0' && k <= '9') calc.digit(k - '0');
        switch (k) {
        case '.':
            calc.point();
            break;
        case '+':
            calc.operation(CalcOperation::Add);
            break;
        case '-':
            calc.operation(CalcOperation::Subtract);
            break;
        case '*':
            calc.operation(CalcOperation::Multiply);
            break;
        case '/':
            calc.operation(CalcOperation::Divide);
            break;
        case '=':
            calc.equals();
            break;
        case 'C':
            calc.clear();
            break;
        case 'E':
            calc.clearEntry();
            break;
        case 'n':
            calc.negate();
            break;
        case '<':
            calc.backspace();
            break;
        default:
            break;
        }
    }
    return calc.display();
}

TEST(CalculatorEngineTest, KeysGiveTheDisplayOfAPocketCalculator) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},
        {"007", "7"},
        {"12+7=", "19"},
        {"9-12=", "-3"},
        {"2+3*4=", "20"}, // each operation is carried out when the next is chosen
        {"1+2+", "3"},    // the running result shows
        {"1/3=", "0.333333333333"},
        {"0.1+0.2=", "0.3"},
        {"12.5.3", "12.53"}, // a second point is ignored
        {".5", "0.5"},
        {"2.50", "2.50"}, // as typed while entering
        {"1234567890123", "123456789012"},
        {"999999999999*1000000=", "9.99999999999e+17"},
        {"3n", "-3"},
        {"3n+5=", "2"},
        {"0n5", "-5"},
        {"2+3=n", "-5"},
        {"5+=", "10"},    // the shown number is the right-hand one
        {"2+3==", "8"},   // = repeats the last operation
        {"2+3=7=", "10"}, // ... on a new number too
        {"9*-2=", "7"},   // a second operation replaces the first
        {"123<", "12"},
        {"7<", "0"},
        {"2+3=<", "5"}, // a result is not edited
        {"12+34E5=", "17"},
        {"12+34C", "0"},
        {"12+34C5=", "5"},
        {"5/0=", "Error"},
        {"5/0=+", "Error"}, // only C, CE or a new number leave an error
        {"5/0=E", "0"},
        {"5/0=4+1=", "5"},
    };
    for (const auto& [keys, display] : cases)
        EXPECT_EQ(DisplayAfter(keys), display) << "keys " << keys;
}

// A pasted number: entered whole as the keys would show it, after keys before it; anything but digits with
// one decimal point and a leading minus is refused and leaves the display as it was.
TEST(CalculatorEngineTest, APastedNumberIsEnteredWholeOrRefused) {
    const struct {
        const char* keysBefore;
        const char* pasted;
        bool taken;
        const char* display;
    } cases[] = {
        {"", "12.50", true, "12.50"},
        {"", "1,5", true, "1.5"},
        {"", "-3", true, "-3"},
        {"", "007", true, "7"},
        {"", ".5", true, "0.5"},
        {"", "12.", true, "12."},
        {"", "123456789012", true, "123456789012"},
        {"12+", "30", true, "30"},          // the right-hand number: = gives 42 below
        {"5/0=", "4", true, "4"},           // a number leaves an error
        {"2+3=", "-0", true, "-0"},         // a new entry, not the result negated
        {"7", "1234567890123", false, "7"}, // 13 digits
        {"7", "", false, "7"},
        {"7", "-", false, "7"},
        {"7", "1.2.3", false, "7"},
        {"7", "1,2.3", false, "7"},
        {"7", " 12", false, "7"},
        {"7", "12\n", false, "7"},
        {"7", "1e5", false, "7"},
        {"7", "--1", false, "7"},
        {"7", "1-", false, "7"},
        {"7", "+1", false, "7"},
        {"7", "1 000", false, "7"},
    };
    for (const auto& c : cases) {
        CalculatorEngine calc;
        for (char k : std::string_view(c.keysBefore)) {
            if (k >= '0' && k <= '9') calc.digit(k - '0');
            if (k == '+') calc.operation(CalcOperation::Add);
            if (k == '/') calc.operation(CalcOperation::Divide);
            if (k == '=') calc.equals();
        }
        EXPECT_EQ(calc.enter(c.pasted), c.taken) << "pasted " << c.pasted;
        EXPECT_EQ(calc.display(), c.display) << "pasted " << c.pasted;
    }
    CalculatorEngine calc;
    calc.digit(1);
    calc.digit(2);
    calc.operation(CalcOperation::Add);
    calc.enter("30");
    calc.equals();
    EXPECT_EQ(calc.display(), "42") << "the pasted number takes part in the arithmetic";
}

class CalculatorWindowTest : public ScriptedProgramTest {
protected:
    void SetUp() override {
        ScriptedProgramTest::SetUp();
        session().observer = &observer_;
    }
    void TearDown() override {
        session().observer = nullptr;
        ScriptedProgramTest::TearDown();
    }

    // The windows titled "Calculator" as a program finds them: every top-level window, title cut to 40.
    static std::vector<Wnd> WindowsTitledCalculator() {
        std::vector<Wnd> found;
        for (Wnd w : GetTopLevelWindows()) {
            if (GetWindowText(w).substr(0, 40) == "Calculator") found.push_back(w);
        }
        return found;
    }
    std::string display(Wnd calc) const {
        return GetWindowText(GetControl(calc, desktop::CalculatorDisplayId));
    }
    void type(std::string_view text) {
        for (char c : text)
            session().character(static_cast<unsigned char>(c));
        pump();
    }
    void press(int keyCode) {
        session().key(keyCode, true);
        session().key(keyCode, false);
        pump();
    }
    void clickKey(Wnd calc, std::string_view label) {
        for (Wnd k : GetChildren(calc)) {
            if (GetWindowText(k) != label) continue;
            ClickAtCentre(session(), k);
            pump();
            return;
        }
        ADD_FAILURE() << "no key " << label;
    }

    RecordingObserver observer_;
};

TEST_F(CalculatorWindowTest, StartsAsCalcExeAndIsFoundByModuleAndTitle) {
    Wnd program = makeWindow("Tallyjar", {10, 10, 300, 200});
    EXPECT_FALSE(FindModule("calc.exe"));
    EXPECT_TRUE(WindowsTitledCalculator().empty());

    EXPECT_GT(LaunchProgram("calc.exe", Show::Normal), 32);
    EXPECT_TRUE(FindModule("CALC.EXE"));
    EXPECT_TRUE(FindModule("C:\\WINDOWS\\calc.exe"));
    std::vector<Wnd> found = WindowsTitledCalculator();
    ASSERT_EQ(found.size(), 1u);
    Wnd calc = found[0];
    EXPECT_TRUE(IsWindowVisible(calc));
    EXPECT_EQ(GetActiveWindow(), calc);
    pump();
    EXPECT_TRUE(observer_.drew(calc, "0"));

    // The program's own way back to it: minimized, then brought to the top and restored.
    SendMessage(calc, msg::SysCommand, syscmd::Minimize, 0);
    EXPECT_TRUE(IsIconic(calc));
    SetActiveWindow(program);
    BringToTop(calc);
    ShowWindow(calc, Show::Normal);
    EXPECT_FALSE(IsIconic(calc));
    EXPECT_EQ(GetTopLevelWindows().front(), calc);

    // Launching again brings the same window forward instead of a second copy.
    SendMessage(calc, msg::SysCommand, syscmd::Minimize, 0);
    EXPECT_GT(LaunchProgram("  CALC.EXE ", Show::Normal), 32);
    EXPECT_EQ(WindowsTitledCalculator(), std::vector<Wnd>{calc});
    EXPECT_FALSE(IsIconic(calc));

    SendMessage(calc, msg::SysCommand, syscmd::Close, 0);
    EXPECT_FALSE(IsWindow(calc));
    EXPECT_FALSE(FindModule("calc.exe"));
}

TEST_F(CalculatorWindowTest, OtherProgramsFailToStart) {
    for (const char* commandLine : {"notepad.exe", "", "calc.exe.bak", "C:\\calc\\tjr.exe"})
        EXPECT_EQ(LaunchProgram(commandLine, Show::Normal), 2) << commandLine;
    EXPECT_FALSE(FindModule("notepad.exe"));
    EXPECT_TRUE(WindowsTitledCalculator().empty());
}

TEST_F(CalculatorWindowTest, TakesTheKeyboardAndItsKeys) {
    ASSERT_GT(LaunchProgram("calc.exe", Show::Normal), 32);
    Wnd calc = desktop::FindCalculator();
    type("12+7");
    EXPECT_EQ(display(calc), "7");
    press(key::Enter);
    EXPECT_EQ(display(calc), "19");
    type("*2=");
    EXPECT_EQ(display(calc), "38");
    type("45");
    press(key::Backspace);
    EXPECT_EQ(display(calc), "4");
    press(key::Delete);
    EXPECT_EQ(display(calc), "0");
    press(key::Escape);
    type("1,5/3=");
    EXPECT_EQ(display(calc), "0.5");

    // Clicks on its keys, and the keyboard still works after a click.
    clickKey(calc, "C");
    clickKey(calc, "9");
    clickKey(calc, "\xB1");
    clickKey(calc, "\xD7");
    clickKey(calc, "3");
    EXPECT_EQ(display(calc), "3");
    clickKey(calc, "=");
    EXPECT_EQ(display(calc), "-27");
    type("/3=");
    EXPECT_EQ(display(calc), "-9");
}

// A script reaches the Calculator through `window`, types into its display and closes it; the program
// gets its input back afterwards.
TEST_F(CalculatorWindowTest, ScriptsUseItThroughItsCaption) {
    WindowProc program = [](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
        if (id == msg::KeyDown && p1 == key::F1) LaunchProgram("calc.exe", Show::Normal);
        if (id == msg::KeyDown && p1 == key::Escape) PostQuitMessage(0);
        return DefaultWindowProc(w, id, p1, p2);
    };
    Run run = runProgram("key F1\n"
                         "expect window \"Tallyjar\"\n"
                         "window \"Calculator\"\n"
                         "expect window \"Calculator\"\n"
                         "type 120 \"12+7=\"\n"
                         "expect text 120 \"19\"\n"
                         "key Alt+F4\n"
                         "key Escape\n"
                         "expect exit 0\n",
                         program, &observer_);
    EXPECT_FALSE(run.failed) << run.transcript;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.transcript.find(R"({"event":"close","caption":"Calculator"})"), std::string::npos)
        << run.transcript;
}

} // namespace
} // namespace plat::testing
