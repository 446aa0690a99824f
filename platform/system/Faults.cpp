/*
 * Parses a comma-separated list into a plan of rules, then counts calls by name to decide which
 * use fails or reports a figure. ParseFaults splits the list, ParseItem takes an item apart and
 * ReadOutcome reads what follows '='. At run time fail and use advance the same counter for a
 * name, so one operation should ask just one of them; figure reads the plan without counting.
 */
#include "platform/system/Faults.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

namespace plat::sys {

namespace {

struct ErrorName {
    std::string_view name;
    int value;
};

constexpr ErrorName kErrorNames[] = {
    {"ENOENT", ENOENT},
    {"ENOSPC", ENOSPC},
    {"EIO", EIO},
    {"EMFILE", EMFILE},
    {"ENFILE", ENFILE},
    {"EACCES", EACCES},
    {"EPERM", EPERM},
    {"ENOTDIR", ENOTDIR},
    {"EISDIR", EISDIR},
    {"EEXIST", EEXIST},
    {"EROFS", EROFS},
    {"EBADF", EBADF},
    {"EBUSY", EBUSY},
    {"EINVAL", EINVAL},
    {"EXDEV", EXDEV},
    {"ENAMETOOLONG", ENAMETOOLONG},
    {"ENOMEM", ENOMEM},
    {"EAGAIN", EAGAIN},
    {"ENOTEMPTY", ENOTEMPTY},
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool IsKnownCall(std::string_view name) {
    return std::find(std::begin(kFaultCalls), std::end(kFaultCalls), name) != std::end(kFaultCalls);
}

std::string KnownCalls() {
    std::string list;
    for (std::string_view name : kFaultCalls) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// A whole decimal number, optionally signed when allowSign; empty for anything else.
std::optional<long long> WholeNumber(std::string_view text, bool allowSign) {
    if (text.empty() || (!allowSign && text.front() == '-')) return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test refuses "12x".
    // Overflow shows in ec, and a leading plus or space is refused too.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about an inlined "literal" + std::string&&.
Error ItemError(std::string_view item, const std::string& why) {
    std::string message = "'";
    message.append(item).append("': ").append(why);
    return Error{message};
}

// Fills the rule's error or figure from the text after '='.
std::optional<Error> ReadOutcome(std::string_view item, std::string_view outcome, FaultRule& rule) {
    // The first character alone chooses between figure and error name, so "5x" is reported as a
    // bad number. An empty outcome, as in "open=", goes on to the names and is refused there.
    if (!outcome.empty() && (outcome.front() == '-' || (outcome.front() >= '0' && outcome.front() <= '9'))) {
        rule.figure = WholeNumber(outcome, true);
        if (!rule.figure) return ItemError(item, "the figure '" + std::string(outcome) + "' is not a number");
        const bool standing = std::find(std::begin(kStandingFigureCalls), std::end(kStandingFigureCalls),
                                        rule.call) != std::end(kStandingFigureCalls);
        // figure() looks just at rules with use 0, so a numbered rule would have no effect there.
        if (standing && rule.use != 0) return ItemError(item, "a figure applies to every use; leave out @N");
        return std::nullopt;
    }
    for (const ErrorName& e : kErrorNames) {
        if (e.name == outcome) {
            rule.error = e.value;
            return std::nullopt;
        }
    }
    return ItemError(item,
                     "unknown error name '" + std::string(outcome) + "' (use ENOENT, ENOSPC, EIO, ...)");
}

Result<FaultRule> ParseItem(std::string_view item) {
    FaultRule rule;
    std::string_view rest = item;
    std::optional<std::string_view> outcome;
    // The item is taken apart from the right: "read@2=EIO" gives the outcome "EIO", then use 2,
    // then the call "read".
    if (const auto eq = rest.find('='); eq != std::string_view::npos) {
        outcome = rest.substr(eq + 1);
        rest = rest.substr(0, eq);
    }
    if (const auto at = rest.find('@'); at != std::string_view::npos) {
        const auto use = WholeNumber(rest.substr(at + 1), false);
        // The upper limit keeps the value within int for the cast below.
        if (!use || *use < 1 || *use > 1'000'000'000)
            return ItemError(item, "the use after @ must be a whole number from 1");
        rule.use = int(*use);
        rest = rest.substr(0, at);
    }
    if (!IsKnownCall(rest))
        return ItemError(item, "unknown call '" + std::string(rest) + "' (known: " + KnownCalls() + ")");
    rule.call = std::string(rest);
    if (outcome) {
        if (auto error = ReadOutcome(item, *outcome, rule)) return *error;
    }
    return rule;
}

} // namespace

Result<FaultPlan> ParseFaults(std::string_view list) {
    FaultPlan plan;
    // A blank list is a valid empty plan, but "open," is refused, because an empty item follows
    // its comma.
    if (Trim(list).empty()) return plan;
    while (true) {
        const auto comma = list.find(',');
        const std::string_view item = Trim(list.substr(0, comma));
        if (item.empty()) return Error{"an empty item in the list"};
        Result<FaultRule> rule = ParseItem(item);
        if (!rule) return Error{rule.error()};
        plan.push_back(std::move(*rule));
        if (comma == std::string_view::npos) return plan;
        list.remove_prefix(comma + 1);
    }
}

int Faults::countUse(std::string_view call) {
    // The map's transparent comparison finds a string_view directly, so a std::string is built
    // just for the first use of a name.
    auto counter = uses_.find(call);
    if (counter == uses_.end()) counter = uses_.emplace(std::string(call), 0).first;
    // Incremented before it is returned, so the first use is 1, as the rules count, and does not
    // match the 0 that means every use.
    return ++counter->second;
}

// A rule for this very use outranks one for every use, so "write,write@2=ENOSPC" gives ENOSPC at the 2nd.
const FaultRule* Faults::ruleFor(std::string_view call, int use, bool withFigures) const {
    const FaultRule* match = nullptr;
    for (const FaultRule& rule : plan_) {
        // Without figures, a rule such as freespace=100 is passed over and does not make the call
        // fail.
        if ((rule.figure && !withFigures) || rule.call != call) continue;
        // An exact match ends the search, while a rule for every use is just remembered in case an
        // exact one follows. Among equal rules the first in the list wins.
        if (rule.use == use) return &rule;
        if (rule.use == 0 && !match) match = &rule;
    }
    return match;
}

bool Faults::fail(std::string_view call, int* errorOut) {
    // The use is counted even when no rule matches. *errorOut is written just on a failure, so a
    // caller that starts it at 0 can tell the two apart by the value alone.
    const FaultRule* match = ruleFor(call, countUse(call), false);
    if (match && errorOut) *errorOut = match->error != 0 ? match->error : EIO;
    return match != nullptr;
}

FaultOutcome Faults::use(std::string_view call) {
    const FaultRule* match = ruleFor(call, countUse(call), true);
    if (!match) return {};
    // A figure is not a failure: the caller gets fails == false and the number to report.
    if (match->figure) return FaultOutcome{false, 0, match->figure};
    return FaultOutcome{true, match->error != 0 ? match->error : EIO, std::nullopt};
}

std::optional<long long> Faults::figure(std::string_view call) const {
    for (const FaultRule& rule : plan_) {
        if (rule.figure && rule.use == 0 && rule.call == call) return rule.figure;
    }
    return std::nullopt;
}

} // namespace plat::sys
