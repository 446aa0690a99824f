/*
 * Builds the JSON document by appending to one string that all the nested objects share. A
 * JsonObject writes its opening brace when constructed and its closing brace when destroyed, so
 * C++ scopes decide the nesting. JsonOfFamily opens the outer object, AddArray creates one object
 * per element, and AddAccount fills in an account and its three inner arrays. A nested object must
 * be destroyed before its parent gets another member, or the text would interleave.
 */
#include "export/JsonExport.h"

#include "export/ExportText.h"
#include "store/Balances.h"
#include "store/Palette.h"

#include <array>
#include <cstdio>

namespace tjr::exporting {

namespace {

// Writes one object's members in the order they are added, each on a line of its own.
class JsonObject {
public:
    JsonObject(std::string& out, int depth) : out_(out), depth_(depth) { out_ += '{'; }
    // An object without members closes on the same line, as "{}".
    ~JsonObject() {
        if (!empty_) newline(depth_);
        out_ += '}';
    }
    // A copy would write a second closing brace into the shared string when destroyed.
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    // Starts the member `key`; its value is written next.
    std::string& key(std::string_view name) {
        // The comma goes before a member, not after it, so the last member needs no special case.
        if (!empty_) out_ += ',';
        empty_ = false;
        newline(depth_ + 1);
        out_ += JsonString(name) + ": ";
        return out_;
    }
    void number(std::string_view name, long long value) { key(name) += std::to_string(value); }
    void text(std::string_view name, std::string_view utf8) { key(name) += JsonString(utf8); }
    void flag(std::string_view name, bool value) { key(name) += value ? "true" : "false"; }
    // A date that IsoDate can't express becomes a bare null, without quotes, and the key is still
    // present.
    void date(std::string_view name, const ShortDate& d) {
        const std::optional<std::string> iso = IsoDate(d);
        key(name) += iso ? JsonString(*iso) : "null";
    }
    int depth() const { return depth_; }

private:
    void newline(int depth) {
        out_ += '\n';
        out_.append(std::size_t(depth) * 2, ' ');
    }

    std::string& out_;
    int depth_;
    bool empty_ = true;
};

std::string ColorText(PaletteCode code) {
    const plat::Color c = PaletteColor(code);
    // Room for '#', six hex digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// An array of `count` objects, each filled by `fill(object, n)` for n = 1..count.
template <typename Fill> void AddArray(JsonObject& parent, std::string_view name, int count, Fill fill) {
    std::string& out = parent.key(name);
    out += '[';
    for (int n = 1; n <= count; ++n) {
        if (n > 1) out += ',';
        out += '\n';
        // Elements sit two levels below the parent, as the array's own key takes the level
        // between. With a parent at depth 0, the key is indented by 2 blanks, the element's braces
        // by 4 and its members by 6.
        out.append(std::size_t(parent.depth() + 2) * 2, ' ');
        // item is destroyed at the end of each pass, so its closing brace is written before the
        // next comma or the final bracket.
        JsonObject item(out, parent.depth() + 2);
        fill(item, n);
    }
    // An empty array stays on one line as "[]".
    if (count > 0) {
        out += '\n';
        out.append(std::size_t(parent.depth() + 1) * 2, ' ');
    }
    out += ']';
}

void AddAccount(JsonObject& a, const AccountRecord& account) {
    // Entries are numbered from 1, hence the extra element. The balances must be computed before
    // the entries array is written, since its lambda looks them up by entry number.
    std::array<Amount, kMaxEntries + 1> balances{};
    ComputeRunningBalances(account, balances);
    a.text("name", PlainText(account.name.view()));
    a.flag("childMayUpdate", account.childMayUpdate != 0);
    a.flag("hideBalance", account.balanceHidden());
    a.number("rowColor", account.rowColor);
    a.text("rowColorRgb", ColorText(account.rowColor));
    a.number("barColor", account.barColor);
    a.text("barColorRgb", ColorText(account.barColor));
    a.number("openingBalance", account.openingBalance);
    a.number("currentBalance", account.currentBalance);
    AddArray(a, "entries", account.entryCount, [&](JsonObject& e, int j) {
        const RegisterEntry& entry = account.entry(j);
        e.date("date", entry.date);
        e.text("description", PlainText(entry.description.view()));
        e.text("kind", KindName(entry.kind));
        e.number("amount", entry.amount);
        e.number("balance", balances[std::size_t(j)]);
    });
    AddArray(a, "memorized", account.memorizedCount, [&](JsonObject& m, int j) {
        const MemorizedEntry& memorized = account.memorizedEntry(j);
        m.text("description", PlainText(memorized.description.view()));
        m.text("kind", KindName(memorized.kind));
        m.number("amount", memorized.amount);
        m.text("frequency", FrequencyName(memorized.frequency));
        m.date("nextDate", memorized.nextDate);
    });
    AddArray(a, "goals", account.goalCount, [&](JsonObject& g, int j) {
        const GoalEntry& goal = account.goal(j);
        g.text("description", PlainText(goal.description.view()));
        g.date("date", goal.date);
        g.number("amount", goal.amount);
    });
}

} // namespace

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        // Where char is signed, a UTF-8 byte of 0x80 or more would be negative and pass for a
        // control character below. As unsigned it is copied through unchanged.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string JsonOfFamily(const ExportSelection& selection) {
    std::string out;
    {
        // The inner block ends this object's life, and so writes its closing brace, before the
        // final newline is added and the string returned.
        JsonObject family(out, 0);
        family.text("dateFormat", selection.dateFormat == 0 ? "month-day-year" : "day-month-year");
        const std::vector<int>& accounts = selection.accounts;
        AddArray(family, "accounts", int(accounts.size()), [&](JsonObject& a, int n) {
            // AddArray counts from 1 and the vector from 0, hence n - 1. The vector's element is
            // itself a slot number, which the image takes as it is.
            AddAccount(a, selection.image.account(accounts[std::size_t(n - 1)]));
        });
    }
    return out + '\n';
}

} // namespace tjr::exporting
