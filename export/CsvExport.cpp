/*
 * Turns the chosen accounts into CSV text, one function for each table. Each starts with a heading
 * row, then walks the accounts in the selection's order and adds a row per record through AddRow,
 * which quotes fields and ends lines. An account without memorized transactions or goals adds no
 * row to that table.
 */
#include "export/CsvExport.h"

#include "export/ExportText.h"
#include "store/Balances.h"

#include <array>
#include <initializer_list>

namespace tjr::exporting {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Empty fields keep their commas, so columns stay aligned: "A", "" and "x" give A,,x.
void AddRow(std::string& out, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) out += ',';
        out += CsvField(field);
        first = false;
    }
    out += kLineEnd;
}

// A date that IsoDate cannot give becomes an empty field, and the row is still written.
std::string DateField(const ShortDate& date) {
    return IsoDate(date).value_or("");
}

} // namespace

std::string CsvField(std::string_view text) {
    // The test for empty text must precede front() and back(), which are undefined on an empty
    // view. As an example, 5" nail becomes "5"" nail".
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) return std::string(text);
    std::string field = "\"";
    for (char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + '"';
}

std::string CsvOfEntries(const ExportSelection& selection) {
    std::string out;
    AddRow(out, {"account", "date", "description", "withdrawal", "deposit", "balance"});
    for (int i : selection.accounts) {
        const AccountRecord& account = selection.image.account(i);
        const std::string name = PlainText(account.name.view());
        // The extra slot lets balances[j] belong to entry j, counted from 1, while balances[0]
        // holds the opening balance.
        std::array<Amount, kMaxEntries + 1> balances{};
        ComputeRunningBalances(account, balances);
        AddRow(out, {name, "", "Opening balance", "", "", DecimalAmount(balances[0])});
        // The second bound keeps j inside `balances` even if the stored count is larger than
        // kMaxEntries.
        for (int j = 1; j <= account.entryCount && j <= kMaxEntries; ++j) {
            const RegisterEntry& e = account.entry(j);
            const std::string amount = DecimalAmount(e.amount);
            // The amount fills exactly one of two columns: deposit for kDeposit, withdrawal for
            // any other kind.
            AddRow(out, {name, DateField(e.date), PlainText(e.description.view()),
                         e.kind == kDeposit ? "" : amount, e.kind == kDeposit ? amount : "",
                         DecimalAmount(balances[std::size_t(j)])});
        }
    }
    return out;
}

std::string CsvOfMemorized(const ExportSelection& selection) {
    std::string out;
    AddRow(out, {"account", "description", "kind", "amount", "frequency", "next date"});
    for (int i : selection.accounts) {
        const AccountRecord& account = selection.image.account(i);
        for (int j = 1; j <= account.memorizedCount && j <= kMaxMemorized; ++j) {
            const MemorizedEntry& m = account.memorizedEntry(j);
            // The fields must follow the order of the heading row above, since nothing else ties a
            // value to its column.
            AddRow(out, {PlainText(account.name.view()), PlainText(m.description.view()),
                         std::string(KindName(m.kind)), DecimalAmount(m.amount), FrequencyName(m.frequency),
                         DateField(m.nextDate)});
        }
    }
    return out;
}

std::string CsvOfGoals(const ExportSelection& selection) {
    std::string out;
    AddRow(out, {"account", "description", "date", "amount"});
    for (int i : selection.accounts) {
        const AccountRecord& account = selection.image.account(i);
        // Goals are numbered from 1, and the count is capped at kMaxGoals as in the other tables.
        for (int j = 1; j <= account.goalCount && j <= kMaxGoals; ++j) {
            const GoalEntry& g = account.goal(j);
            AddRow(out, {PlainText(account.name.view()), PlainText(g.description.view()), DateField(g.date),
                         DecimalAmount(g.amount)});
        }
    }
    return out;
}

} // namespace tjr::exporting
