/*
 * Fills the transaction dialog's description and amount from a memorized transaction whose
 * description begins with what was typed. Candidates are gathered from the working copy by kind
 * and upper-cased prefix, and travel as 1-based entry numbers. A sole match for non-blank text is
 * taken directly; otherwise a list dialog lets the user pick. With no match or no choice, the
 * fields stay as they are and the focus goes to the description.
 */
#include "register/RecallList.h"

#include "common/CurrentWindow.h"
#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "common/ProgramDialog.h"
#include "entry/EntryFields.h"
#include "platform/api/Dialog.h"
#include "platform/api/ListBox.h"
#include "platform/api/Window.h"
#include "resources/RegisterDialogs.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "store/Limits.h"

#include <algorithm>
#include <string>

namespace tjr {

namespace {

using namespace recalllist;

constexpr int kRecallHelpTopic = 36;
constexpr int kNothingChosen = 0;

// Only a to z change, so accented letters match only in the same case.
char UpperAtoZ(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string UpperCased(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperAtoZ);
    return upper;
}

// The typed text upper-cased without its trailing blanks; leading blanks must match stored ones.
std::string RecallKey(std::string_view typed) {
    std::string key = UpperCased(typed.substr(0, kDescriptionLength));
    // For "RENT  " the last non-blank is at 3, so erasing starts at 4. For all blanks the search
    // gives npos, and adding 1 wraps to 0, which empties the key.
    key.erase(key.find_last_not_of(' ') + 1);
    return key;
}

// An empty key is a prefix of everything, so it admits every unscheduled entry of the kind.
bool IsCandidate(const MemorizedEntry& m, std::uint8_t kind, const std::string& key) {
    if (m.kind != kind || m.frequency != kNoSchedule) return false;
    return UpperCased(m.description.padded()).starts_with(key);
}

// The kind of entry the transaction dialog makes: an edit keeps the edited entry's kind.
std::uint8_t DialogKind() {
    if (program.entryDialogMode == kEditEntry) return workingCopy.entry(program.selectedRow).kind;
    // Outside editing, the mode's own value serves as the entry kind, so the two numberings must
    // agree.
    return std::uint8_t(program.entryDialogMode);
}

// RECALL_LIST over the candidates; the chosen memorized transaction, or kNothingChosen.
int ChooseFromList(const std::vector<int>& candidates) {
    int chosen = kNothingChosen;
    auto handler = [&](plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
        if (id == plat::msg::InitDialog) {
            // The selected line later indexes candidates, so the list box has to keep the lines in
            // this order.
            for (int m : candidates)
                plat::ListAddString(dialog, kList, workingCopy.memorizedEntry(m).description.padded());
            plat::ListSetCurSel(dialog, kList, 0);
            return false;
        }
        if (id != plat::msg::Command) return false;
        int command = int(plat::LowWord(p1));
        // A double click on a line is turned into OK and takes the same path below.
        if (command == kList && int(plat::HighWord(p1)) == plat::notify::DoubleClicked)
            command = plat::dialogid::Ok;
        if (command == plat::dialogid::Ok) {
            const int line = plat::ListGetCurSel(dialog, kList);
            // With no valid line selected, OK still closes the dialog but counts as nothing
            // chosen.
            chosen =
                line >= 0 && line < int(candidates.size()) ? candidates[std::size_t(line)] : kNothingChosen;
        } else if (command != 2) {
            return false;
        }
        plat::EndDialog(dialog, command);
        return true;
    };
    RunProgramDialog(RecallListTemplate(), CurrentWindow(), kRecallHelpTopic, handler);
    return chosen;
}

void FillFrom(plat::Wnd dialog, const MemorizedEntry& m) {
    plat::SetControlText(dialog, depositwithdraw::kDescriptionField, DescriptionFieldText(m.description));
    plat::SetControlText(dialog, depositwithdraw::kAmountField, AmountFieldText(m.amount));
    FocusAndSelectField(dialog, depositwithdraw::kAmountField);
}

void FocusDescription(plat::Wnd dialog) {
    plat::SetFocus(plat::GetControl(dialog, depositwithdraw::kDescriptionField));
}

} // namespace

std::vector<int> RecallCandidates(const AccountRecord& account, std::uint8_t kind, std::string_view typed) {
    const std::string key = RecallKey(typed);
    std::vector<int> found;
    // Entry numbers start at 1, which leaves 0 free for kNothingChosen. The limit keeps a stored
    // count above kMaxMemorized from reading past it.
    for (int m = 1; m <= std::min<int>(account.memorizedCount, kMaxMemorized); ++m) {
        if (IsCandidate(account.memorizedEntry(m), kind, key)) found.push_back(m);
    }
    return found;
}

void RecallMemorized(std::string_view typed) {
    const plat::Wnd dialog = CurrentWindow();
    const std::vector<int> candidates = RecallCandidates(workingCopy, DialogKind(), typed);
    if (candidates.empty()) {
        PrepareMessage("Recall", "No matching memorized transactions were found.");
        ShowInfo(kPreparedMessage);
        FocusDescription(dialog);
        return;
    }
    // Blank text shows the list even for a single candidate, since the user has named nothing yet.
    const bool takeAtOnce = candidates.size() == 1 && !RecallKey(typed).empty();
    const int chosen = takeAtOnce ? candidates.front() : ChooseFromList(candidates);
    SetCurrentWindow(dialog);
    if (chosen == kNothingChosen) {
        FocusDescription(dialog);
        return;
    }
    FillFrom(dialog, workingCopy.memorizedEntry(chosen));
}

} // namespace tjr
