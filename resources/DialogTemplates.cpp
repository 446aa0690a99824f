/*
 * Calls each template function once and gathers the results, so a check can walk through all
 * dialogs without opening one.
 */
#include "resources/DialogTemplates.h"

#include "resources/AccessoryDialogs.h"
#include "resources/AdminDialogs.h"
#include "resources/GoalsDialogs.h"
#include "resources/GraphDialogs.h"
#include "resources/MemorizedDialogs.h"
#include "resources/PrintDialogs.h"
#include "resources/RegisterDialogs.h"
#include "resources/ShellDialogs.h"

namespace tjr {

std::vector<plat::DialogTemplate> AllDialogTemplates() {
    // The list is written by hand: a new template escapes those checks until it is added here.
    // Each call builds fresh copies, which the caller may change freely.
    return {
        PasswordTemplate(),      PasswordConfirmTemplate(), AboutBoxTemplate(),
        CreateAccountTemplate(), AccountAdminTemplate(),    AccountColorsTemplate(),
        PermissionsTemplate(),   OptionsTemplate(),         DepositWithdrawTemplate(),
        RecallListTemplate(),    MemorizedListTemplate(),   MemorizedAddTemplate(),
        PrintAbortTemplate(),    GraphTemplate(),           GoalsListTemplate(),
        CalendarTemplate(),
    };
}

} // namespace tjr
