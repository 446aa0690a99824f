/*
 * Writes one journal section per selected account: an opening transaction, then the register
 * entries in their stored order. Names and descriptions pass through LedgerName before they reach
 * a line, because the journal gives meaning to characters such as ':' and ';'. Dates are carried
 * forward from entry to entry, so an entry without a usable date still gets one.
 */
#include "export/LedgerExport.h"

#include "export/ExportText.h"
#include "platform/api/System.h"
#include "store/Balances.h"

#include <cstdio>

namespace tjr::exporting {

namespace {

// '%' is in the set because it starts an escape: a typed "%20" comes out as "%2520" and can't be
// confused with an escaped blank.
bool IsJournalSyntax(char c) {
    return std::string_view("%:;|#*!@=()[]{}\t").find(c) != std::string_view::npos ||
           static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// A blank is kept only between two other characters that are not blanks.
bool IsLoneInnerBlank(std::string_view text, std::size_t i) {
    // Two blanks in a row end an account name in a journal, so both are escaped: "A  B" becomes
    // "A%20%20B", while "A B" stays as it is.
    return i > 0 && i + 1 < text.size() && text[i - 1] != ' ' && text[i + 1] != ' ';
}

std::string Escaped(char c) {
    char text[4];
    std::snprintf(text, sizeof text, "%%%02X", static_cast<unsigned char>(c));
    return text;
}

// The date an entry is booked on: its own, or (when its month or day is 0) the last good date before
// it, with the stored date kept in a comment.
struct BookingDate {
    std::string iso;
    std::string comment;
};

// The comment starts with two blanks and a semicolon so that it can be appended straight after the
// payee.
BookingDate BookOn(const ShortDate& stored, const std::string& previous) {
    if (std::optional<std::string> iso = IsoDate(stored)) return {*iso, ""};
    char text[48];
    std::snprintf(text, sizeof text, "  ; stored date: year %02d, month %d, day %d", stored.year,
                  stored.month, stored.day);
    return {previous, text};
}

// The date of the opening transaction: the first good date of the register, else today.
std::string OpeningDate(const AccountRecord& account) {
    // If entry 1 has no usable date and entry 2 is dated 2024-03-05, the opening transaction takes
    // 2024-03-05, and so does entry 1 through BookOn.
    for (int j = 1; j <= account.entryCount; ++j)
        if (std::optional<std::string> iso = IsoDate(account.entry(j).date)) return *iso;
    const plat::CalendarDate today = plat::Today();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.year, today.month, today.day);
    return text;
}

void AddTransaction(std::string& out, const BookingDate& date, std::string_view payee, std::string_view to,
                    Amount cents, std::string_view from) {
    out += date.iso + " " + std::string(payee) + date.comment + "\n";
    out += "    " + std::string(to) + "  " + DecimalAmount(cents) + "\n";
    // The second posting has no amount: journal readers fill in the one that balances the
    // transaction.
    out += "    " + std::string(from) + "\n\n";
}

void AddAccount(std::string& out, const AccountRecord& account) {
    const std::string name = LedgerName(PlainText(account.name.view()));
    const std::string assets = "Assets:Kids:" + name;
    // Set before the loop so that even a first entry without a usable date has one to fall back
    // on.
    std::string previous = OpeningDate(account);
    AddTransaction(out, {previous, ""}, "Opening balance", assets, account.openingBalance,
                   "Equity:Opening balances");
    for (int j = 1; j <= account.entryCount; ++j) {
        const RegisterEntry& e = account.entry(j);
        const BookingDate date = BookOn(e.date, previous);
        previous = date.iso;
        std::string payee = LedgerName(PlainText(e.description.view()));
        // LedgerName leaves an empty description empty, so a fixed payee takes its place.
        if (payee.empty()) payee = "(no description)";
        const std::string other = (e.kind == kDeposit ? "Income:Kids:" : "Expenses:Kids:") + name;
        // The kind picks the income or expense account, and SignedAmount gives the amount posted
        // to the child's assets.
        AddTransaction(out, date, payee, assets, SignedAmount(e), other);
    }
}

} // namespace

std::string LedgerName(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // Bytes of 0x80 and above are not journal syntax, so accented letters stay readable UTF-8.
        if (IsJournalSyntax(c) || (c == ' ' && !IsLoneInnerBlank(utf8, i))) {
            out += Escaped(c);
        } else {
            out += c;
        }
    }
    return out;
}

std::string LedgerOfFamily(const ExportSelection& selection) {
    std::string out = "; The family's registers, exported from Tallyjar's data file.\n\n";
    for (int i : selection.accounts)
        AddAccount(out, selection.image.account(i));
    return out;
}

} // namespace tjr::exporting
