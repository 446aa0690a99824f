// The program-wide state of tjr in one owned record: what start-up measures and creates, the screen
// mode and the current account, supervisor mode, and the state of each screen that outlives one
// message. Start-up owns it; every screen shares it through this header, which includes nothing of
// the screens themselves. The account data lives beside it in state/AccountData.h.
#pragma once

#include "platform/api/Color.h"
#include "platform/api/Drawing.h"
#include "platform/api/Geometry.h"
#include "platform/api/Handles.h"
#include "platform/api/Menu.h"
#include "store/AccountRecord.h"
#include "store/Limits.h"
#include "values/Scalars.h"

#include <array>
#include <string>

namespace tjr {

inline constexpr int kMainMenuMode = 0;
inline constexpr int kRegisterMode = 1;

// The font and screen measurements the whole layout is computed from, taken once at start-up, and the
// main window's geometry derived from them.
struct ScreenMetrics {
    int sysCharWidth = 0;  // average character width of the system font
    int sysLineHeight = 0; // its character height plus external leading
    int sysCharHeight = 0; // its character height alone
    int fixedCharWidth = 0;
    int fixedLineHeight = 0;
    int fixedMaxCharWidth = 0;
    int captionHeight = 0;
    int dialogFrameWidth = 0;
    int dialogFrameHeight = 0;
    int scrollBarWidth = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int menuHeight = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    plat::Color windowColor;

    // Derived: the main window's fixed size and its client area.
    int windowWidth() const { return 90 * sysCharWidth; }
    int windowHeight() const { return 25 * sysLineHeight; }
    int clientWidth() const { return windowWidth() - 2 * (frameWidth + 1); }
    int clientHeight() const { return windowHeight() - 2 * (frameHeight + 1) - captionHeight - menuHeight; }
    // Where the supervisor's key is drawn.
    plat::Point keyPosition() const { return {2 * sysCharWidth, clientHeight() - sysLineHeight - 26}; }
};

// The pens and brushes the screens share, made at start-up and released at shutdown: one solid pen per
// palette colour (and the window colour), one solid brush per strong palette colour.
struct SharedDrawing {
    std::array<plat::Pen, 13> pens;
    std::array<plat::Brush, 10> brushes;
    plat::Pen gridPen; // dark grey, for the register's grid
};

// The register's geometry, computed once at start-up.
struct RegisterLayout {
    int rowHeight = 0;
    int gridLeft = 0;
    int descriptionX = 0;
    int withdrawX = 0;
    int depositX = 0;
    int balanceX = 0;
    int gridRight = 0;
    std::array<int, 12> lineY{}; // lineY[1..11]; lineY[0] unused
    int toolbarTop = 0;
    int toolbarSecondTop = 0;
    int toolButtonHeight = 0;
    int lineCount = 0;
    int rowsPerPage = 0;
};

// The register's colours, chosen from the account's codes when its register opens; the pens and
// brushes are the shared ones (or stock objects), only chosen here.
struct RegisterColors {
    plat::Brush rowBrush;
    plat::Color rowTextBackground;
    plat::Pen rowPen;
    plat::Brush barBrush;
    plat::Pen barPen;
};

inline constexpr std::size_t kToolbarIconCount = 8;

// The savings graph's weeks: today and each of the next 52.
inline constexpr int kProjectionWeeks = 53;

inline constexpr int kNewDeposit = 1;
inline constexpr int kNewWithdrawal = 2;
inline constexpr int kEditEntry = 3;

struct ProgramState {
    // 0: the main menu screen; 1: the register screen of the current account.
    int mode = kMainMenuMode;
    // The account whose register is or was last open (1-based); 0 before any was chosen.
    int currentAccount = 0;
    plat::Wnd mainWindow;
    // Today's date, read once at start-up.
    ShortDate today{};
    ScreenMetrics metrics;
    SharedDrawing drawing;
    plat::Menu mainMenu;
    plat::Menu registerMenu;

    bool supervisorMode = false;
    // True while the "&Supervisor" item is on the main menu bar.
    bool supervisorItemShown = true;
    // The new supervisor password that PASSWORD_CONFIRM must match (normalised).
    std::string pendingSupervisorPassword = std::string(kNoPassword);

    // The push buttons of the screen on show: the account buttons 1..6 of the main menu screen, and the
    // Exit button of either screen.
    std::array<plat::Wnd, kMaxAccounts> accountButtons{};
    plat::Wnd exitButton;
    // Set by Ctrl+Home on the main menu screen, cleared by its next paint.
    bool showDiagnostics = false;
    // Set once the shutdown has run, so that the window's destruction does not run it again.
    bool shutDown = false;

    // The account (1-based slot) selected in the administration's list: the one the rename and colour
    // dialogs work on.
    int selectedAccount = 0;

    RegisterLayout registerLayout;
    // Index 0 is the opening balance; index j the balance after entry j.
    std::array<Amount, kMaxEntries + 1> runningBalances{};

    // The register's view, meaningful while its screen is open: the selected entry and the entry on the
    // first screen row (1-based), both 0 when the register is empty.
    std::uint16_t selectedRow = 0;
    std::uint16_t topRow = 0;
    RegisterColors registerColors;
    // The register's child windows while its screen is open (the toolbar's buttons are looked up by id).
    plat::Wnd registerScrollBar;
    // The toolbar's and the accessory buttons' icons, decoded while the register screen is open.
    std::array<plat::Bitmap, kToolbarIconCount> toolbarIcons;

    // What the entry dialog opened by the register does: kNewDeposit, kNewWithdrawal or kEditEntry (the
    // entry selectedRow).
    int entryDialogMode = kNewDeposit;
    // The date shown and changed by the date spinner of whichever entry dialog is open.
    ShortDate spinnerDate{};
    // In an edit, the date the entry had when the dialog opened; 0/0/0 for a new entry.
    ShortDate editedEntryDate{};

    // 1-based selection of the memorized list; 0 when the list is empty.
    int memorizedSelection = 1;
    // 1-based selection of the goals list; 0 when the list is empty.
    int goalSelection = 1;
    // The projected balance today + 7 x w days, w = 0..52; computed afresh for each graph and report.
    std::array<Amount, kProjectionWeeks> weeklyProjection{};
};

extern ProgramState program;

// Puts the program's state, the account data and the dialog plumbing back as they are before
// start-up. Tests begin with it.
void ResetProgramState();

} // namespace tjr
