#include "memorized/MemorizedList.h"

#include "entry/ListDialog.h"
#include "memorized/DeleteMemorized.h"
#include "memorized/MemorizedEditor.h"
#include "memorized/MemorizedLines.h"
#include "resources/MemorizedDialogs.h"
#include "state/AccountData.h"
#include "state/ProgramState.h"
#include "store/Limits.h"

namespace tjr {

namespace {

using namespace memorizedlist;

constexpr ListAddButton kAddButtons[] = {{kAddDeposit, kNewDeposit}, {kAddWithdrawal, kNewWithdrawal}};

// A line holds at most 65 characters: a scheduled transaction's, with its next date and frequency.
constexpr ListKind kMemorizedList = {
    .dialogTemplate = MemorizedListTemplate,
    .helpTopic = 30,
    .controls = {.header = kHeader, .list = kList, .edit = kEdit, .remove = kDelete, .exit = kExit},
    .addButtons = kAddButtons,
    .openButtons = {},
    .lineLength = 65,
    .maxLines = kMaxMemorized,
    .selection = &program.memorizedSelection,
    .lineCount = [] { return int(workingCopy.memorizedCount); },
    .line = [](int slot) { return MemorizedLine(workingCopy.memorizedEntry(slot)); },
    .fill = FillMemorizedList,
    .edit = [] { EditMemorized(); },
    .remove = [] { DeleteMemorized(); },
};

} // namespace

void FillMemorizedList() {
    FillList(kMemorizedList);
}

void ShowMemorizedList() {
    ShowList(kMemorizedList);
}

} // namespace tjr
