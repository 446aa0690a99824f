/*
 * Checks the script language from a single line up to a whole file. Most tests are tables of lines
 * given to ParseAction through two helpers: Parsed for lines that must be accepted, ErrorOf for
 * lines that must be refused. QuoteScriptText is tested by parsing its own output again. The last
 * tests cover what ParseScript adds, which is line numbers and the skipping of blanks and
 * comments, and which files LoadScript agrees to read. Nothing is carried out: parsing yields
 * Action values, and the tests compare those.
 */
#include "platform/system/Script.h"

#include "platform/api/Keys.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace plat::script {
namespace {

// ParseAction has three outcomes: an error, an empty optional for a line with nothing to do, and
// an action. The first two record a failure and return a stand-by ExpectBeep, so the table loop
// can go on to its next line; the test has already failed by then, even if ExpectBeep happens to
// be the expected action. The double dereference goes through the Result and then the optional.
Action Parsed(std::string_view line) {
    const sys::Result<std::optional<Action>> action = ParseAction(line);
    if (!action) ADD_FAILURE() << line << ": " << action.error();
    if (action && !*action) ADD_FAILURE() << line << ": read as a blank line";
    return action && *action ? **action : Action{ExpectBeep{}};
}

// A blank line counts as accepted too, because its Result holds a value. The empty string returned
// then contains none of the expected reasons, so the caller's check fails as well.
std::string ErrorOf(std::string_view line) {
    const sys::Result<std::optional<Action>> action = ParseAction(line);
    if (action) {
        ADD_FAILURE() << line << ": accepted";
        return "";
    }
    return action.error();
}

// The quotes choose the form: click 1 means the control with ID 1, click "1" the one with that
// text. A dblclick with char N becomes a ClickOnText with a click count of 2, and tripleclick
// gives 3 with or without char; a plain dblclick stays a DoubleClick with an optional line.
// Scroll's last number is 0 unless the move is thumb. Typed and clipboard texts are converted to
// Windows-1252, so é becomes the one byte E9.
TEST(ScriptTest, ParsesEveryActionForm) {
    const struct {
        const char* line;
        Action action;
    } cases[] = {
        {"click 1", Click{1}},
        {"click \"OK\"", Click{std::string("OK")}},
        {"click \"1\"", Click{std::string("1")}},
        {"dblclick 120", DoubleClick{120, std::nullopt}},
        {"dblclick 120 3", DoubleClick{120, 3}},
        {"dblclick 301 char 8", ClickOnText{301, 2, 8}},
        {"tripleclick 301", ClickOnText{301, 3, std::nullopt}},
        {"tripleclick 301 char 1", ClickOnText{301, 3, 1}},
        {"select 120 2", Select{120, 2}},
        {"type 101 \"12.50\"", Type{101, "12.50"}},
        {"type 101 \"\"", Type{101, ""}},
        {"key Shift+F1", Key{KeyStroke{key::F1, false, true, false}}},
        {"menu \"&File\" \"E&xit\"", Menu{std::string("&File"), "E&xit"}},
        {"menu \"Help!\"", Menu{std::nullopt, "Help!"}},
        {"clickat 10 -3", ClickAt{Point{10, -3}}},
        {"dblclickat 0 200", DoubleClickAt{Point{0, 200}}},
        {"scroll 7 lineup", Scroll{7, ScrollMove::LineUp, 0}},
        {"scroll 7 pagedown", Scroll{7, ScrollMove::PageDown, 0}},
        {"scroll 7 lineright", Scroll{7, ScrollMove::LineRight, 0}},
        {"scroll 7 thumb 40", Scroll{7, ScrollMove::Thumb, 40}},
        {"answer OK", Answer{BoxResult::Ok}},
        {"answer Cancel", Answer{BoxResult::Cancel}},
        {"minimize \"Tallyjar\"", Minimize{"Tallyjar"}},
        {"restore \"Tallyjar\"", Restore{"Tallyjar"}},
        {"drag \"Deposit\" 40 -12", Drag{"Deposit", Point{40, -12}}},
        {"window \"Calculator\"", SelectWindow{"Calculator"}},
        {"sleep 1500", Sleep{1500}},
        {"screenshot \"out/caf\u00E9.png\"", Screenshot{"out/caf\u00E9.png"}}, // a file name stays UTF-8
        {"expect window \"Deposit\"", ExpectWindow{"Deposit"}},
        {"expect box \"Error\" \"Too big.\"", ExpectBox{"Error", "Too big."}},
        {"expect text 101 \"abc\"", ExpectText{101, "abc"}},
        {"expect enabled 3", ExpectState{ControlState::Enabled, 3}},
        {"expect disabled 3", ExpectState{ControlState::Disabled, 3}},
        {"expect hidden 3", ExpectState{ControlState::Hidden, 3}},
        {"expect visible 3", ExpectState{ControlState::Visible, 3}},
        {"expect checked 3", ExpectState{ControlState::Checked, 3}},
        {"expect unchecked 3", ExpectState{ControlState::Unchecked, 3}},
        {"expect line 120 4 \"01/02/26  Gift\"", ExpectLine{120, 4, "01/02/26  Gift"}},
        {"expect drawn \"  $5.00 \"", ExpectDrawn{"  $5.00 "}},
        {"expect beep", ExpectBeep{}},
        {"expect help 23", ExpectHelp{23}},
        {"expect help index", ExpectHelp{std::nullopt}},
        {"expect menu \"File\" grayed", ExpectMenu{"File", std::nullopt, MenuState::Grayed}},
        {"expect menu \"File\" \"Print\" absent",
         ExpectMenu{"File", std::string("Print"), MenuState::Absent}},
        {"expect menu \"File\" \"Open\" enabled",
         ExpectMenu{"File", std::string("Open"), MenuState::Enabled}},
        {"expect absent 9", ExpectAbsent{9}},
        {"expect exit 0", ExpectExit{0}},
        {"clipboard \"caf\u00E9 ok\"", SetClipboard{"caf\xE9 ok"}}, // to Windows-1252, as typed text
        {"clipboard \"\"", SetClipboard{""}},
        {"expect clipboard \"12.50\"", ExpectClipboard{"12.50"}},
        {"\t click   2   # trailing comment", Click{2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parsed(c.line), c.action) << c.line;
}

// The expected bytes for the euro sign are split as "\x80" "5" because a C++ hex escape takes in
// every hex digit that follows: "\x805" would be one escape, not two characters. In the row with
// four quotes, the outer two delimit the text and the inner pair stands for one quote.
TEST(ScriptTest, QuotedTextsKeepEveryCharacter) {
    const struct {
        const char* line;
        std::string text;
    } cases[] = {
        {R"(type 1 "C:\TJR\")", "C:\\TJR\\"},     // a backslash is a backslash, even before the closing quote
        {R"(type 1 "say ""hi""")", "say \"hi\""}, // a doubled quote is one quote
        {R"(type 1 """")", "\""},
        {R"(type 1 "# not a comment")", "# not a comment"},
        {"type 1 \"  two\tblanks  \"", "  two\tblanks  "},
        {"type 1 \"\u20AC5 \u201Cok\u201D caf\u00E9\"", "\x80"
                                                        "5 \x93"
                                                        "ok\x94 caf\xE9"}, // to Windows-1252
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parsed(c.line), (Action{Type{1, c.text}})) << c.line;
}

// Quoted pieces and codes may alternate. In ""<0>""""<31> the first pair is an empty text, <0>
// adds a zero byte, the four quotes add one quote and <31> adds 1F, which makes 3 bytes. That
// expected string is built with its length, since a constructor reading up to the first zero byte
// would make it empty.
TEST(ScriptTest, ControlCharactersAreWrittenAsCodesAfterAClosingQuote) {
    const struct {
        const char* line;
        std::string text;
    } cases[] = {
        {R"(type 1 "one"<13><10>"two")", "one\r\ntwo"},
        {R"(type 1 ""<10>)", "\n"},
        {R"(type 1 "end"<13>)", "end\r"},
        {R"(type 1 ""<0>""""<31>)", std::string("\0\"\x1F", 3)},
        {R"(type 1 "<13>")", "<13>"}, // inside the quotes it is text
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parsed(c.line), (Action{Type{1, c.text}})) << c.line;
}

// Ties QuoteScriptText to the parser: whatever it writes, ParseAction must turn back into the same
// bytes. A change to the quoting rules on one side has to be made on the other.
TEST(ScriptTest, EveryWindows1252TextQuotesToALineThatReadsItBack) {
    std::string every;
    // The counter is an int because a char could not reach 256 and the loop would not end. The
    // text covers the zero byte, the quote, the other control characters and the upper half,
    // including bytes such as 0x81 to which Windows-1252 assigns no character.
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    // The short texts add edges the long one lacks: quotes at the very start followed by a control
    // character, a control character with no quoted text around it, and nothing at all.
    for (const std::string& text : {every, std::string("\"\"\r"), std::string("\n"), std::string()}) {
        const std::string line = "type 1 " + QuoteScriptText(text);
        // A script is split at line ends before its lines are parsed, so a raw CR or LF in the
        // output would cut the action in two.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(Parsed(line), (Action{Type{1, text}})) << line;
    }
}

// Some rows sit right at a limit. In "abc"" the last two quotes read as one doubled quote, so the
// text never closes. Code <32> is refused because a blank can be typed inside the quotes. IDs
// start at 0, but lines and character positions start at 1, and an exit code ends at 255. C3
// begins a two-byte UTF-8 character, and the quote after it cannot complete one.
TEST(ScriptTest, BadLinesSayWhy) {
    const struct {
        const char* line;
        // Only a part of the message, so its other wording may change. Several rows include the
        // usage text, which ties the message to the right action.
        const char* reason;
    } cases[] = {
        {"clik 1", "unknown action 'clik'"},
        {"expect colour 1", "unknown action 'expect colour'"},
        {"expect", "expect needs"},
        {"\"click\" 1", "must start with an action"},
        {"type 1 \"abc", "unterminated quote"},
        {"type 1 \"abc\"\"", "unterminated quote"},
        {"type 1 \"abc\"x", "closing quote"},
        {"type 1 ab\"c\"", "quote inside a word"},
        {"type 1 \"a\"<32>", "a character code is written <N>, N from 0 to 31"},
        {"type 1 \"a\"<13", "a character code is written"},
        {"type 1 \"a\"<>", "a character code is written"},
        {"type 1 \"a\"<13>x", "closing quote"},
        {"type 1 \"\u4E2D\"", "U+4E2D is not in Windows-1252"},
        {"expect drawn \"\xC3\"", "malformed UTF-8"},
        {"type 1 abc", "\"text\" must be in double quotes"},
        {"type \"1\" \"abc\"", "ID takes no quotes"},
        {"click", "missing ID or \"Text\""},
        {"click 1 2", "too many arguments (usage: click ID|\"Text\")"},
        {"select 5 0", "LINE must be a whole number from 1"},
        {"select 5 x", "not 'x'"},
        {"dblclick -1", "ID must be a whole number from 0"},
        {"dblclick 301 char 0", "N must be a whole number from 1"},
        {"tripleclick 301 word 2", "expected char N (usage: tripleclick ID [char N])"},
        {"tripleclick 301 char", "missing N"},
        {"tripleclick 301 char 2 3", "too many arguments"},
        {"scroll 7 sideways", "'sideways' is not a choice"},
        {"scroll 7 thumb", "missing N"},
        {"answer Yes", "'Yes' is not a choice"},
        {"key Ctrl+Q+", "'Q' in 'Ctrl+Q+' is not a modifier"},
        {"key Hyper+A", "not a modifier"},
        {"expect help contents", "not 'contents'"},
        {"expect menu \"File\" \"Open\"", "missing the state"},
        {"expect exit 256", "CODE must be a whole number from 0 to 255"},
        {"expect beep now", "too many arguments"},
        {"drag \"Deposit\" 40", "missing DY (usage: drag \"Caption\" DX DY)"},
        {"screenshot out.png", "must be in double quotes"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.line);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(ScriptTest, ScriptKeepsLineNumbersAndSkipsCommentsAndBlanks) {
    const sys::Result<Script> script = ParseScript("\xEF\xBB\xBF# start\r\n"
                                                   "\r\n"
                                                   "click 1\r\n"
                                                   "   # indented comment\n"
                                                   "expect exit 0");
    // Stops the test here on an error, since the lines below dereference the Result.
    ASSERT_TRUE(script) << script.error();
    ASSERT_EQ(script->size(), 2u);
    EXPECT_EQ((*script)[0].number, 3);
    // The kept source has lost its carriage return as well as its line feed.
    EXPECT_EQ((*script)[0].source, "click 1");
    EXPECT_EQ((*script)[0].action, (Action{Click{1}}));
    EXPECT_EQ((*script)[1].number, 5);
    EXPECT_EQ((*script)[1].action, (Action{ExpectExit{0}}));
}

TEST(ScriptTest, FirstBadLineIsNamed) {
    const sys::Result<Script> script = ParseScript("click 1\n\nclik 2\nfoo\n");
    ASSERT_FALSE(script);
    EXPECT_EQ(script.error(), "line 3: unknown action 'clik'");
}

TEST(ScriptTest, MissingFileIsNamed) {
    const sys::Result<Script> script = LoadScript("/nonexistent/run.tjs");
    ASSERT_FALSE(script);
    // Looks only for the quoted path, because the reason given beside it may differ between
    // systems.
    EXPECT_NE(script.error().find("'/nonexistent/run.tjs'"), std::string::npos) << script.error();
}

// A folder would run as an empty script and a device would be read without end: both are refused by
// name, as is a file beyond the limit, while one just within it is read.
TEST(ScriptTest, OnlyARegularFileOfSensibleSizeIsRead) {
    const std::filesystem::path big = std::filesystem::temp_directory_path() / "tjr-script-big.tjs";
    // Writes exactly size bytes, the # and size - 1 letters, as one comment line. Such a script
    // parses to no actions, so size alone decides whether it loads. The size must be at least 1,
    // or the subtraction wraps around. The stream is a temporary that closes at the end of the
    // statement, so the bytes are written before LoadScript opens the file.
    const auto writeComment = [&big](std::size_t size) {
        std::ofstream(big, std::ios::binary | std::ios::trunc) << '#' << std::string(size - 1, 'x');
    };
    for (const char* refused : {"/tmp", "/dev/zero"}) {
        const sys::Result<Script> script = LoadScript(refused);
        ASSERT_FALSE(script) << refused;
        EXPECT_NE(script.error().find(refused), std::string::npos) << script.error();
    }
    writeComment(kMaxScriptBytes + 1);
    EXPECT_FALSE(LoadScript(big.string()));
    // The limit itself is allowed: kMaxScriptBytes loads, one byte more does not. Each call
    // truncates the file, so nothing of the larger one remains.
    writeComment(kMaxScriptBytes);
    EXPECT_TRUE(LoadScript(big.string()));
    std::filesystem::remove(big);
}

} // namespace
} // namespace plat::script
