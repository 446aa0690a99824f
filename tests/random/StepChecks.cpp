/*
 * Looks for broken rules in the program's data, its saved file and its protection, and tells of
 * the first one found as a sentence, an empty string meaning none. The record checks work on an
 * image in which the open register's working copy stands in for its account, so changes not yet
 * stored there are judged too. The file check compares what the disk loads to with what the image
 * in memory loads to. The protection watch compares each step with a snapshot of the step before,
 * so start() must take the first snapshot before afterStep() is called.
 */
#include "tests/random/StepChecks.h"

#include "platform/api/Dialog.h"
#include "platform/api/Window.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "store/DataFile.h"
#include "store/DataFileIo.h"
#include "store/MemoryDataFileIo.h"
#include "store/PasswordEntry.h"
#include "supervisor/Supervisor.h"
#include "values/Dates.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tjr::random {

namespace {

// The dialogs of administration, which only supervisor mode opens once a supervisor password is set.
constexpr std::array<std::string_view, 6> kAdministrationCaptions = {
    "Create a New Bank Account", "Bank Account Administration",       "Colors", "Passwords and Permissions",
    "Program Options",           "Confirm Supervisor Password Change"};

// Folds only the letters a to z, so "Ann" and "ANN" count as the same name, while bytes outside
// ASCII stay as they are and must match exactly.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return folded;
}

// The month is tested before DaysInMonth is called, so that function gets only months 1 to 12.
bool ValidDate(const ShortDate& d) {
    return d.year <= 99 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.month, d.year);
}

bool ValidAmount(Amount a) {
    return a >= 0 && a <= kMaxAmount;
}

bool ValidKind(std::uint8_t kind) {
    return kind == kDeposit || kind == kWithdrawal;
}

// Entries must not go back in date, though several may share one. The balance is added up afresh
// from the opening one: 1250 with a deposit of 500 and a withdrawal of 300 must leave a current
// balance of 1450. Amounts are never negative, the kind alone gives the sign, so the kind is
// checked before the amount is added.
std::string EntryFaults(const AccountRecord& a) {
    std::int64_t balance = a.openingBalance;
    for (int j = 1; j <= a.entryCount; ++j) {
        const RegisterEntry& e = a.entry(j);
        const std::string which = "entry " + std::to_string(j);
        if (!ValidKind(e.kind)) return which + " has kind " + std::to_string(e.kind);
        if (e.description.length > kDescriptionLength) return which + "'s description is too long";
        if (!ValidAmount(e.amount)) return which + " has the amount " + std::to_string(Amount(e.amount));
        if (!ValidDate(e.date)) return which + " has no valid date";
        if (j > 1 && ToDateNumber(e.date) < ToDateNumber(a.entry(j - 1).date))
            return which + " is out of date order";
        balance += e.kind == kDeposit ? Amount(e.amount) : -Amount(e.amount);
    }
    if (balance != a.currentBalance)
        return "the current balance " + std::to_string(Amount(a.currentBalance)) + " is not " +
               std::to_string(balance);
    return {};
}

std::string MemorizedFaults(const AccountRecord& a) {
    for (int m = 1; m <= a.memorizedCount; ++m) {
        const MemorizedEntry& e = a.memorizedEntry(m);
        const std::string which = "memorized transaction " + std::to_string(m);
        if (!ValidKind(e.kind)) return which + " has kind " + std::to_string(e.kind);
        if (e.description.length > kDescriptionLength) return which + "'s description is too long";
        if (!ValidAmount(e.amount)) return which + " has the amount " + std::to_string(Amount(e.amount));
        if (e.frequency > kMaxFrequency) return which + " has the frequency " + std::to_string(e.frequency);
        // The all-zero date is accepted here, unlike in entries and goals, where every date must
        // be a real one.
        if (!(e.nextDate == ShortDate{0, 0, 0}) && !ValidDate(e.nextDate))
            return which + " has no valid date";
        // Order is judged with case folded, and equal descriptions may follow one another; goals
        // below refuse such a repeat.
        if (m > 1 && Folded(e.description.padded()) < Folded(a.memorizedEntry(m - 1).description.padded()))
            return which + " is out of the order of descriptions";
    }
    return {};
}

std::string GoalFaults(const AccountRecord& a) {
    for (int g = 1; g <= a.goalCount; ++g) {
        const GoalEntry& e = a.goal(g);
        const std::string which = "goal " + std::to_string(g);
        if (e.description.length > kDescriptionLength) return which + "'s description is too long";
        if (!ValidAmount(e.amount)) return which + " has the amount " + std::to_string(Amount(e.amount));
        if (!ValidDate(e.date)) return which + " has no valid date";
        if (g > 1 && ToDateNumber(e.date) < ToDateNumber(a.goal(g - 1).date))
            return which + " is out of date order";
        // Goals are sorted by date, so two with the same description need not be neighbours and
        // each is compared with all before it.
        for (int other = 1; other < g; ++other) {
            if (Folded(a.goal(other).description.padded()) == Folded(e.description.padded()))
                return which + " has the description of goal " + std::to_string(other);
        }
    }
    return {};
}

std::string AccountFaults(const AccountRecord& a) {
    // The counts must be checked first: the three checks below use them as loop bounds into the
    // record's lists, and all three run before the first result is looked at.
    if (a.entryCount > kMaxEntries || a.memorizedCount > kMaxMemorized || a.goalCount > kMaxGoals)
        return "a count is beyond its limit";
    if (a.childMayUpdate > 1) return "childMayUpdate is " + std::to_string(a.childMayUpdate);
    if (a.password.length != kPasswordLength) return "the password is not four characters";
    for (const std::string& fault : {EntryFaults(a), MemorizedFaults(a), GoalFaults(a)}) {
        if (!fault.empty()) return fault;
    }
    return {};
}

// Slot 0 holds the opening balance and slot j the balance after entry j: an opening 1250 and a
// withdrawal of 300 give 1250 and 950. The entry count must already have passed AccountFaults, as
// it bounds the index.
std::string RunningBalanceFaults(const AccountRecord& a) {
    std::int64_t balance = a.openingBalance;
    for (int j = 0; j <= a.entryCount; ++j) {
        if (j > 0)
            balance += a.entry(j).kind == kDeposit ? Amount(a.entry(j).amount) : -Amount(a.entry(j).amount);
        if (program.runningBalances[std::size_t(j)] != balance)
            return "the register's running balance after entry " + std::to_string(j) + " is " +
                   std::to_string(program.runningBalances[std::size_t(j)]) + ", not " +
                   std::to_string(balance);
    }
    return {};
}

bool InRegister() {
    return program.mode == kRegisterMode && program.currentAccount >= 1 &&
           program.currentAccount <= dataImage.header.accountCount;
}

bool SupervisorPasswordSet() {
    return dataImage.header.supervisorPassword.view() != kNoPassword;
}

// Gives window handles rather than captions, so that a dialog still open from an earlier step can
// be told from a new one with the same caption.
std::set<std::uint32_t> AdministrationDialogs() {
    std::set<std::uint32_t> open;
    for (plat::Wnd w : plat::GetTopLevelWindows()) {
        const std::string caption = plat::GetWindowText(w);
        if (plat::IsWindowVisible(w) &&
            std::find(kAdministrationCaptions.begin(), kAdministrationCaptions.end(), caption) !=
                kAdministrationCaptions.end())
            open.insert(w.value);
    }
    return open;
}

// Compares every byte of the record, so a change to any field counts, the permission flag
// included.
bool SameAccount(const AccountRecord& a, const AccountRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// While a register is open its account is taken from workingCopy; the rest comes from dataImage.
// The result is a copy, so checking it changes nothing in the program.
DataImage LiveImage() {
    DataImage live = dataImage;
    if (InRegister()) live.account(program.currentAccount) = workingCopy;
    return live;
}

std::string RecordFaults(const DataImage& live) {
    if (live.header.accountCount > kMaxAccounts)
        return "accountCount is " + std::to_string(live.header.accountCount);
    for (int i = 1; i <= live.header.accountCount; ++i) {
        const std::string fault = AccountFaults(live.account(i));
        if (!fault.empty()) return "account " + std::to_string(i) + ": " + fault;
        // Each account is compared only with those before it, which meets every pair once.
        for (int other = 1; other < i; ++other) {
            if (Folded(live.account(other).name.view()) == Folded(live.account(i).name.view()))
                return "accounts " + std::to_string(other) + " and " + std::to_string(i) + " share a name";
        }
    }
    // With an image from LiveImage, the working copy has just passed the loop above as the current
    // account, so its entry count is within the limit here.
    if (InRegister()) {
        const std::string fault = RunningBalanceFaults(workingCopy);
        if (!fault.empty()) return fault;
    }
    return {};
}

std::string SavedFileFaults(const DataImage& image) {
    auto saved = std::make_unique<DataImage>();
    std::uint8_t savedFormat = 0;
    const DataFileOutcome loaded = ReadDataFile(ProgramDataFileIo(), *saved, savedFormat);
    if (!loaded.ok()) return "the saved file does not load: " + loaded.caption + ": " + loaded.text;
    // What the image in memory loads to, through the same save: the fields a load resets are reset.
    MemoryDataFileIo memory({});
    if (!WriteDataFile(memory, image, dateFormatInEffect).ok()) return "the image in memory does not save";
    auto expected = std::make_unique<DataImage>();
    std::uint8_t expectedFormat = 0;
    if (!ReadDataFile(memory, *expected, expectedFormat).ok())
        return "the image in memory does not load back";
    if (savedFormat != expectedFormat) return "the saved file has another date format";
    // Only the bytes a file with this many accounts takes up are compared, so leftovers in unused
    // account slots make no difference.
    if (std::memcmp(saved.get(), expected.get(), DataFileSize(expected->header.accountCount)) != 0)
        return "the saved file differs from the image in memory";
    return {};
}

ProtectionWatch::ProtectionWatch() : before_(std::make_unique<DataImage>()) {}

void ProtectionWatch::start() {
    *before_ = LiveImage();
    supervisorModeBefore_ = program.supervisorMode;
    modeBefore_ = program.mode;
    adminDialogsBefore_ = AdministrationDialogs();
}

// Collects what stands in password prompts at each step, since the step that accepts a password
// also closes its prompt and the text can then no longer be read. The text is normalised because
// it is later compared with passwords in their stored form.
void ProtectionWatch::recordPasswordEntries() {
    for (plat::Wnd w : plat::GetTopLevelWindows()) {
        if (!plat::GetWindowText(w).starts_with("Enter Password")) continue;
        for (plat::Wnd c : plat::GetChildren(w)) {
            if (plat::GetClassName(c) != plat::controlclass::Edit) continue;
            passwordEntries_.push_back(NormalizePassword(plat::GetWindowText(c)));
        }
    }
}

// Judges the step by the state before it: the password that had to be typed and the permissions
// that held are those of the snapshot, so a step that alters them cannot excuse itself.
std::string ProtectionWatch::faultsSince(const DataImage& now) const {
    if (SupervisorPasswordSet() && !MasterResetCode().empty()) return "a master reset code is in the profile";
    // Without a supervisor password before the step anyone administers, and the first password set
    // logs its supervisor in.
    if (before_->header.supervisorPassword.view() == kNoPassword || supervisorModeBefore_) return {};
    auto typed = [&](std::string_view password) {
        return std::find(passwordEntries_.begin(), passwordEntries_.end(), password) !=
               passwordEntries_.end();
    };
    // Supervisor mode was off before this step, so being on now means that this step turned it on.
    if (program.supervisorMode && !typed(before_->header.supervisorPassword.view()))
        return "supervisor mode came on without the supervisor password";
    if (program.supervisorMode) return {};
    // Equal counts also let the loop below read the same account numbers in both images.
    if (now.header.accountCount != before_->header.accountCount)
        return "the number of accounts changed outside supervisor mode";
    for (int i = 1; i <= now.header.accountCount; ++i) {
        const AccountRecord& was = before_->account(i);
        if (was.childMayUpdate == 0 && !SameAccount(was, now.account(i)))
            return "account " + std::to_string(i) + ", which only the supervisor may change, changed";
    }
    for (std::uint32_t dialog : AdministrationDialogs()) {
        if (!adminDialogsBefore_.contains(dialog))
            return "an administration dialog opened outside supervisor mode";
    }
    // The password is asked for on the way from the main menu into a register, so only that change
    // of mode is judged; an account without a password opens freely.
    if (modeBefore_ == kMainMenuMode && program.mode == kRegisterMode) {
        const std::string_view password = before_->account(program.currentAccount).password.view();
        if (password != kNoPassword && !typed(password))
            return "account " + std::to_string(program.currentAccount) + " opened without its password";
    }
    return {};
}

// The order matters: prompts are read first so that faultsSince knows the latest text, and the
// snapshot is replaced only after the comparison.
std::string ProtectionWatch::afterStep(plat::Wnd target) {
    recordPasswordEntries();
    const DataImage now = LiveImage();
    const std::string fault = faultsSince(now);
    // Typed passwords count until the main menu is on top with no dialog over it, so one used
    // earlier cannot account for a later opening. They are cleared after the check because the
    // step that closes the supervisor's prompt may end right here.
    if (program.mode == kMainMenuMode && target == program.mainWindow) passwordEntries_.clear();
    *before_ = now;
    supervisorModeBefore_ = program.supervisorMode;
    modeBefore_ = program.mode;
    adminDialogsBefore_ = AdministrationDialogs();
    return fault;
}

} // namespace tjr::random
