/*
 * Turns the text of a UI script into a list of typed actions and, the other way, writes a text as
 * the script's quoted form. LoadScript reads the file and passes its content to ParseScript, which
 * gives ParseAction one line at a time. There the line is split into tokens, its first word or two
 * pick an entry of a table, and that entry's reader takes the remaining tokens in order through a
 * shared cursor. A failure at any depth is thrown and becomes an error value in ParseAction;
 * ParseScript adds the line number and stops at the first one.
 */
#include "platform/system/Script.h"

#include "platform/system/Cp1252.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace plat::script {

namespace {

// Thrown inside this file only: the reason a line cannot be read, turned into a Result at ParseAction.
struct LineError {
    std::string reason;
};

// The flag keeps a quoted text apart from a bare word of the same letters, and lets an empty
// quoted text count as an argument.
struct Token {
    std::string text;
    bool quoted = false;
};

// Below it, the control characters, which a quoted text writes as codes.
constexpr int kFirstPrintable = 0x20;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads a quoted text starting after its opening quote; leaves pos after the closing quote.
std::string QuotedText(std::string_view line, std::size_t& pos) {
    std::string text;
    while (true) {
        if (pos >= line.size()) throw LineError{"unterminated quote"};
        const char c = line[pos++];
        if (c != '"') {
            // Bytes are copied as they are, so UTF-8 sequences, blanks and '#' pass through
            // unchanged.
            text += c;
        } else if (pos < line.size() && line[pos] == '"') {
            // A quote directly followed by another is one quote of the text: after the opening
            // quote, `a""b"` gives `a"b`. Only a quote with something else or nothing behind it
            // ends the text.
            text += '"';
            ++pos;
        } else {
            return text;
        }
    }
}

// A control character as a code after a closing quote: `<13>`, from 0 to 31.
char ControlCode(std::string_view line, std::size_t& pos) {
    // On entry pos is at the '<'. For `<13>` at 0, close is 3 and the digits are the two
    // characters from index 1.
    const std::size_t close = line.find('>', pos);
    const std::string_view digits =
        close == std::string_view::npos ? std::string_view() : line.substr(pos + 1, close - pos - 1);
    int code = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // Empty digits cover both a missing '>' and `<>`. The end check refuses `<1x>`, where the
    // conversion stops early, and the sign check is needed because from_chars accepts a minus.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || code < 0 ||
        code >= kFirstPrintable)
        throw LineError{"a character code is written <N>, N from 0 to 31"};
    pos = close + 1;
    return static_cast<char>(code);
}

// Reads a text starting at its opening quote: quoted parts and control codes written one against the
// other (`"one"<13><10>"two"`); leaves pos after the last of them, which a blank must follow.
std::string QuotedTextWithCodes(std::string_view line, std::size_t& pos) {
    std::string text;
    // Blanks inside quotes are taken by QuotedText, so a blank seen here lies outside them and
    // ends the token. Two quoted parts cannot touch each other: `"a""b"` is one part with a quote
    // in it.
    while (pos < line.size() && !IsBlank(line[pos])) {
        if (line[pos] == '"') {
            ++pos;
            text += QuotedText(line, pos);
        } else if (line[pos] == '<') {
            text += ControlCode(line, pos);
        } else {
            throw LineError{"a closing quote must be followed by a blank"};
        }
    }
    return text;
}

// Splits a line into words and quoted texts; a '#' that starts a word begins a comment.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        // Only at the start of a token is '#' a comment; in `a#b` it belongs to the word.
        if (pos >= line.size() || line[pos] == '#') return tokens;
        Token token;
        if (line[pos] == '"') {
            token.text = QuotedTextWithCodes(line, pos);
            token.quoted = true;
        } else {
            const std::size_t start = pos;
            while (pos < line.size() && !IsBlank(line[pos])) {
                // Refused rather than kept, so that `ab"c d"` is not split at the blank into two
                // odd words.
                if (line[pos] == '"') throw LineError{"a quote inside a word; put the whole text in quotes"};
                ++pos;
            }
            token.text = std::string(line.substr(start, pos - start));
        }
        tokens.push_back(std::move(token));
    }
}

// The arguments of one action, read in order; every failure names the action's usage.
class Args {
public:
    // Keeps a reference to the tokens and a view of the usage, so both must outlive the reader.
    Args(const std::vector<Token>& tokens, std::size_t first, std::string_view usage)
        : tokens_(tokens), pos_(first), usage_(usage) {}

    // Never returns, which is why the callers below go on without a check, and why choice() may
    // end in a call to it.
    [[noreturn]] void fail(const std::string& why) const {
        throw LineError{why + " (usage: " + std::string(usage_) + ")"};
    }
    bool atEnd() const { return pos_ >= tokens_.size(); }
    bool nextIsQuoted() const { return !atEnd() && tokens_[pos_].quoted; }
    // Looks without consuming. A quoted text gives nothing, so a keyword in quotes is not taken
    // for the keyword.
    std::optional<std::string_view> peekWord() const {
        if (atEnd() || nextIsQuoted()) return std::nullopt;
        return tokens_[pos_].text;
    }

    const Token& next(std::string_view what) {
        if (atEnd()) fail("missing " + std::string(what));
        return tokens_[pos_++];
    }
    // The view points into the token, so it holds only while the token list lives.
    std::string_view word(std::string_view what) {
        const Token& token = next(what);
        if (token.quoted) fail(std::string(what) + " takes no quotes");
        return token.text;
    }
    int number(std::string_view what, int low, int high) {
        const std::string_view text = word(what);
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end check refuses a number with a tail, such as `12a`; a number too large for an int
        // sets ec, so value is not trusted in that case.
        if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
            fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high) + ", not '" + std::string(text) + "'");
        return value;
    }
    int id() { return number("ID", 0, 65535); }
    int line(std::string_view what) { return number(what, 1, 1'000'000); }
    // A quoted text as written (for host file names).
    std::string rawText(std::string_view what) {
        const Token& token = next(what);
        if (!token.quoted) fail(std::string(what) + " must be in double quotes");
        return token.text;
    }
    // A quoted text in Windows-1252.
    std::string text(std::string_view what) {
        sys::Result<std::string> converted = sys::Utf8ToCp1252(rawText(what));
        // Thrown directly, with the argument's name but without the usage: the form of the line
        // was right and a character in it was not.
        if (!converted) throw LineError{converted.error() + " in " + std::string(what)};
        return std::move(*converted);
    }
    // One of the given keywords, as its index.
    template <std::size_t N> std::size_t choice(std::string_view what, const std::string_view (&words)[N]) {
        // The match is exact, case included. Callers cast the index to an enum, so a word list
        // must keep the order of its enum.
        const std::string_view given = word(what);
        for (std::size_t i = 0; i < N; ++i) {
            if (words[i] == given) return i;
        }
        // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) about an inlined "literal" + std::string&&.
        std::string why = "'";
        fail(why.append(given).append("' is not a choice for ").append(what));
    }
    void end() const {
        if (!atEnd()) fail("too many arguments");
    }

private:
    const std::vector<Token>& tokens_;
    std::size_t pos_;
    std::string_view usage_;
};

using ActionReader = Action (*)(Args&);

// Readers are plain function pointers, so the lambdas in the table must capture nothing.
struct ActionForm {
    std::string_view name; // "click", or "expect text" for expectations
    std::string_view usage;
    ActionReader read;
};

// The range is that of a signed 16-bit number; negative coordinates are allowed.
Point ReadPoint(Args& a) {
    const int x = a.number("X", -32768, 32767);
    const int y = a.number("Y", -32768, 32767);
    return {x, y};
}

Action ReadClick(Args& a) {
    // Tested first so that the message offers both forms; id() alone would report only a missing
    // ID.
    if (a.atEnd()) a.fail("missing ID or \"Text\"");
    Click click;
    if (a.nextIsQuoted()) {
        click.control.emplace<std::string>(a.text("\"Text\""));
    } else {
        click.control.emplace<int>(a.id());
    }
    return click;
}

// `char N` after a field's ID: the pointer over its Nth character.
std::optional<int> ReadCharacter(Args& a) {
    if (a.atEnd()) return std::nullopt;
    // Any word left at this point must be `char`, so a stray argument fails here.
    if (a.word("char") != "char") a.fail("expected char N");
    return a.line("N");
}

Action ReadDoubleClick(Args& a) {
    int id = a.id();
    if (a.peekWord() == "char") return ClickOnText{id, 2, ReadCharacter(a)};
    DoubleClick action{id, std::nullopt};
    if (!a.atEnd()) action.line = a.line("LINE");
    return action;
}

Action ReadMenu(Args& a) {
    std::string first = a.text("\"Popup\"");
    // The first text is the popup only when a second one follows; alone, it is the item and the
    // popup stays empty.
    if (a.atEnd()) return Menu{std::nullopt, std::move(first)};
    return Menu{std::move(first), a.text("\"Item\"")};
}

Action ReadScroll(Args& a) {
    static constexpr std::string_view kMoves[] = {"lineup",   "linedown",  "pageup", "pagedown",
                                                  "lineleft", "lineright", "thumb"};
    // The index is cast, so kMoves must list the moves in the order of ScrollMove: `pageup` is
    // index 2, as is PageUp. The braces also fix the order of reading, the ID before the move.
    Scroll action{a.id(), ScrollMove(a.choice("the move", kMoves)), 0};
    // N is read for `thumb` alone; after any other move a number is left over, and ReadAction
    // refuses it as too many arguments.
    if (action.move == ScrollMove::Thumb) action.thumb = a.number("N", 0, 1'000'000'000);
    return action;
}

Action ReadAnswer(Args& a) {
    static constexpr std::string_view kButtons[] = {"OK", "Cancel"};
    return Answer{a.choice("the button", kButtons) == 0 ? BoxResult::Ok : BoxResult::Cancel};
}

Action ReadExpectHelp(Args& a) {
    if (a.peekWord() == "index") {
        // Consumes the word `index` that was only peeked at; otherwise it would count as an
        // argument too many.
        a.word("N");
        return ExpectHelp{std::nullopt};
    }
    return ExpectHelp{a.number("N", 0, 1'000'000'000)};
}

Action ReadExpectMenu(Args& a) {
    static constexpr std::string_view kStates[] = {"enabled", "grayed", "absent"};
    ExpectMenu action;
    action.popup = a.text("\"Popup\"");
    // Quotes tell the two forms apart: `expect menu "File" grayed` has no item, since the state is
    // a bare word.
    if (a.nextIsQuoted()) action.item = a.text("\"Item\"");
    // kStates must follow the order of MenuState, as the index is cast.
    action.state = MenuState(a.choice("the state", kStates));
    return action;
}

// Takes the state as an extra parameter, so it does not fit ActionReader itself; small lambdas in
// the table supply the state.
Action ReadExpectState(ControlState state, Args& a) {
    return ExpectState{state, a.id()};
}

// Every action with its usage; the usage is also the reference the error messages quote.
constexpr ActionForm kForms[] = {
    {"click", "click ID|\"Text\"", ReadClick},
    {"dblclick", "dblclick ID [LINE | char N]", ReadDoubleClick},
    {"tripleclick", "tripleclick ID [char N]",
     [](Args& a) -> Action {
         int id = a.id();
         // Without `char N` the character stays empty, which stands for the field's centre.
         return ClickOnText{id, 3, ReadCharacter(a)};
     }},
    {"select", "select ID LINE",
     [](Args& a) -> Action {
         // Initializers in braces are evaluated from left to right, so the ID is read before the
         // line. Arguments of a call in parentheses would have no such order, and the cursor
         // depends on it.
         return Select{a.id(), a.line("LINE")};
     }},
    {"type", "type ID \"text\"",
     [](Args& a) -> Action {
         return Type{a.id(), a.text("\"text\"")};
     }},
    {"key", "key NAME",
     [](Args& a) -> Action {
         const std::string_view name = a.word("NAME");
         sys::Result<KeyStroke> stroke = ParseKeyStroke(name);
         // The parser of key names knows nothing of the script, so its message gets the usage
         // added here.
         if (!stroke) a.fail(stroke.error());
         return Key{*stroke};
     }},
    {"menu", "menu \"Popup\" \"Item\" | menu \"Item\"", ReadMenu},
    {"clickat", "clickat X Y", [](Args& a) -> Action { return ClickAt{ReadPoint(a)}; }},
    {"dblclickat", "dblclickat X Y", [](Args& a) -> Action { return DoubleClickAt{ReadPoint(a)}; }},
    {"scroll", "scroll ID lineup|linedown|pageup|pagedown|lineleft|lineright|thumb N", ReadScroll},
    {"answer", "answer OK|Cancel", ReadAnswer},
    {"minimize", "minimize \"Caption\"", [](Args& a) -> Action { return Minimize{a.text("\"Caption\"")}; }},
    {"restore", "restore \"Caption\"", [](Args& a) -> Action { return Restore{a.text("\"Caption\"")}; }},
    {"drag", "drag \"Caption\" DX DY",
     [](Args& a) -> Action {
         std::string caption = a.text("\"Caption\"");
         const int dx = a.number("DX", -32768, 32767);
         // DX is already read in a statement of its own, and DY comes last, as in the usage.
         return Drag{std::move(caption), {dx, a.number("DY", -32768, 32767)}};
     }},
    {"window", "window \"Caption\"", [](Args& a) -> Action { return SelectWindow{a.text("\"Caption\"")}; }},
    {"sleep", "sleep MS", [](Args& a) -> Action { return Sleep{a.number("MS", 0, 86'400'000)}; }},
    {"screenshot", "screenshot \"file.png\"",
     [](Args& a) -> Action { return Screenshot{a.rawText("\"file.png\"")}; }},
    {"expect window", "expect window \"Caption\"",
     [](Args& a) -> Action { return ExpectWindow{a.text("\"Caption\"")}; }},
    {"expect box", "expect box \"Caption\" \"Text\"",
     [](Args& a) -> Action {
         std::string caption = a.text("\"Caption\"");
         return ExpectBox{std::move(caption), a.text("\"Text\"")};
     }},
    {"expect text", "expect text ID \"text\"",
     [](Args& a) -> Action {
         const int id = a.id();
         return ExpectText{id, a.text("\"text\"")};
     }},
    {"expect enabled", "expect enabled ID",
     [](Args& a) { return ReadExpectState(ControlState::Enabled, a); }},
    {"expect disabled", "expect disabled ID",
     [](Args& a) { return ReadExpectState(ControlState::Disabled, a); }},
    {"expect hidden", "expect hidden ID", [](Args& a) { return ReadExpectState(ControlState::Hidden, a); }},
    {"expect visible", "expect visible ID",
     [](Args& a) { return ReadExpectState(ControlState::Visible, a); }},
    {"expect checked", "expect checked ID",
     [](Args& a) { return ReadExpectState(ControlState::Checked, a); }},
    {"expect unchecked", "expect unchecked ID",
     [](Args& a) { return ReadExpectState(ControlState::Unchecked, a); }},
    {"expect line", "expect line ID N \"text\"",
     [](Args& a) -> Action {
         const int id = a.id();
         const int line = a.line("N");
         return ExpectLine{id, line, a.text("\"text\"")};
     }},
    {"expect drawn", "expect drawn \"text\"",
     [](Args& a) -> Action { return ExpectDrawn{a.text("\"text\"")}; }},
    {"expect beep", "expect beep", [](Args&) -> Action { return ExpectBeep{}; }},
    {"expect help", "expect help N|index", ReadExpectHelp},
    {"expect menu", "expect menu \"Popup\" [\"Item\"] enabled|grayed|absent", ReadExpectMenu},
    {"expect absent", "expect absent ID", [](Args& a) -> Action { return ExpectAbsent{a.id()}; }},
    {"expect exit", "expect exit CODE",
     [](Args& a) -> Action { return ExpectExit{a.number("CODE", 0, 255)}; }},
    {"clipboard", "clipboard \"text\"", [](Args& a) -> Action { return SetClipboard{a.text("\"text\"")}; }},
    {"expect clipboard", "expect clipboard \"text\"",
     [](Args& a) -> Action { return ExpectClipboard{a.text("\"text\"")}; }},
};

// Names match exactly, case included. The pointer leads into the constant table and stays valid;
// null means no such action.
const ActionForm* FindForm(std::string_view name) {
    for (const ActionForm& form : kForms) {
        if (form.name == name) return &form;
    }
    return nullptr;
}

// Needs at least one token; ParseAction returns earlier for a blank line.
Action ReadAction(const std::vector<Token>& tokens) {
    if (tokens[0].quoted) throw LineError{"a line must start with an action, not a quoted text"};
    std::string name = tokens[0].text;
    std::size_t first = 1;
    if (name == "expect") {
        if (tokens.size() < 2 || tokens[1].quoted)
            throw LineError{"expect needs what to expect (window, box, text, ...)"};
        // Expectations are listed under two words: `expect text 5 "a"` looks up `expect text`, and
        // its arguments start at token 2 instead of 1.
        name += " " + tokens[1].text;
        first = 2;
    }
    const ActionForm* form = FindForm(name);
    if (!form) throw LineError{"unknown action '" + name + "'"};
    Args args(tokens, first, form->usage);
    Action action = form->read(args);
    // Readers take only what they need, so this one check refuses leftovers for every action.
    args.end();
    return action;
}

} // namespace

sys::Result<std::optional<Action>> ParseAction(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    try {
        const std::vector<Token> tokens = Tokenize(line);
        // Success with an empty optional: the caller can tell a line without an action from a bad
        // one.
        if (tokens.empty()) return std::optional<Action>();
        return std::optional<Action>(ReadAction(tokens));
    } catch (const LineError& e) {
        return sys::Error{e.reason};
    }
}

sys::Result<Script> ParseScript(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Some editors put this mark at the start of a UTF-8 file; left there, it would become part of
    // the first word and make the action unknown.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Script script;
    int number = 0;
    while (!text.empty()) {
        // Counts blank and comment lines too, so that numbers agree with those an editor shows.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view source = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // ParseAction would drop the '\r' itself; it is dropped here as well so that the stored
        // source does not carry it.
        if (!source.empty() && source.back() == '\r') source.remove_suffix(1);
        sys::Result<std::optional<Action>> action = ParseAction(source);
        if (!action) return sys::Error{"line " + std::to_string(number) + ": " + action.error()};
        // The first star opens the Result, the second the optional. Lines without an action add
        // nothing to the script.
        if (*action) script.push_back(ScriptLine{number, std::string(source), std::move(**action)});
    }
    return script;
}

std::string QuoteScriptText(std::string_view cp1252) {
    std::string quoted = "\"";
    // True while a quoted part is open. A line feed between a and b gives `"a"<10>"b"`, and a line
    // feed alone gives `""<10>`, since the text must start with a quote to be read as quoted.
    bool open = true;
    for (const char c : cp1252) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters in the test below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < kFirstPrintable) {
            if (open) quoted += '"';
            open = false;
            quoted.append("<").append(std::to_string(byte)).append(">");
            continue;
        }
        if (!open) quoted += '"';
        open = true;
        // Windows-1252 has one byte for each character, so converting byte by byte splits nothing.
        quoted += c == '"' ? std::string("\"\"") : sys::Cp1252ToUtf8(std::string_view(&c, 1));
    }
    // Closes the last part, unless the text ended in a code; an empty text comes out as `""`.
    if (open) quoted += '"';
    return quoted;
}

sys::Result<Script> LoadScript(const std::string& path) {
    // Only a regular file of a sensible size: a folder would read as an empty script, and a device
    // such as /dev/zero would be read without end.
    std::error_code error;
    // If the check itself fails and sets error, the path goes on to the opening below, whose
    // message gives the system's reason.
    if (!std::filesystem::is_regular_file(path, error) && !error)
        return sys::Error{"the script '" + path + "' is not a regular file"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return sys::Error{"cannot read the script '" + path + "': " + std::strerror(errno)};
    std::string content;
    char chunk[65536];
    // The last, shorter read marks the stream as failed yet still delivers bytes, so the loop goes
    // by gcount. It stops at most one chunk past the limit, which is enough to tell a file of
    // exactly 4 MB, which is accepted, from a larger one.
    while (content.size() <= kMaxScriptBytes && file.read(chunk, sizeof chunk).gcount() > 0)
        content.append(chunk, std::size_t(file.gcount()));
    // Reaching the end sets only the fail and end marks; bad() is left for a real read error.
    if (file.bad()) return sys::Error{"cannot read the script '" + path + "': " + std::strerror(errno)};
    if (content.size() > kMaxScriptBytes)
        return sys::Error{"the script '" + path + "' is larger than " +
                          std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MB"};
    return ParseScript(content);
}

} // namespace plat::script
