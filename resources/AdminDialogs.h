// The dialog templates of the administration: creating and renaming an account, the list of accounts,
// the colour choice, passwords and permissions, and the program options.
#pragma once

#include "platform/api/Dialog.h"

namespace tjr {

// CREATE_ACCOUNT, also used to rename an account.
namespace createaccount {
inline constexpr int kNameLabel = 99;
inline constexpr int kNameField = 310;
inline constexpr int kBalanceField = 313;
inline constexpr int kBalanceLabel = 314;
} // namespace createaccount

// ACCOUNT_ADMIN.
namespace accountadmin {
inline constexpr int kList = 181;
inline constexpr int kEditName = 172;
inline constexpr int kDelete = 173;
inline constexpr int kMoveUp = 176;
inline constexpr int kMoveDown = 177;
inline constexpr int kColors = 373;
} // namespace accountadmin

// ACCOUNT_COLORS: each swatch row is drawn inside a frame control.
namespace accountcolors {
inline constexpr int kRowGroup = 99;
inline constexpr int kBarGroup = 101;
inline constexpr int kRowSwatches = 376;
inline constexpr int kBarSwatches = 377;
} // namespace accountcolors

// PERMISSIONS: the supervisor's password field, then one row per account i = 1..6.
namespace permissions {
inline constexpr int kSupervisorField = 410;
constexpr int NameLabel(int account) {
    return 400 + account;
}
constexpr int PasswordField(int account) {
    return 410 + account;
}
constexpr int SupervisorOnlyBox(int account) {
    return 420 + account;
}
constexpr int HideBalanceBox(int account) {
    return 430 + account;
}
} // namespace permissions

// OPTIONS.
namespace options {
inline constexpr int kCalculatorPathField = 384;
inline constexpr int kCalculatorPathLabel = 385;
inline constexpr int kMonthDayYearButton = 386;
inline constexpr int kDayMonthYearButton = 387;
} // namespace options

plat::DialogTemplate CreateAccountTemplate();
plat::DialogTemplate AccountAdminTemplate();
plat::DialogTemplate AccountColorsTemplate();
plat::DialogTemplate PermissionsTemplate();
plat::DialogTemplate OptionsTemplate();

} // namespace tjr
