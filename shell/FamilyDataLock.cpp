#include "shell/FamilyDataLock.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "platform/api/DataLock.h"
#include "platform/api/Files.h"
#include "store/DataFile.h"

#include <string>

namespace tjr {

namespace {

constexpr int kAlreadyRunning = 99;

// A lock that failed for another reason than another Tallyjar: the program never runs unguarded.
void ShowLockFailure(std::string_view reason) {
    PrepareMessage("Error", "Tallyjar cannot lock its data: " + std::string(reason));
    ShowError(kPreparedMessage);
}

} // namespace

bool ClaimFamilyData(const plat::StartInfo& start) {
    if (start.previousInstance) {
        ShowError(kAlreadyRunning);
        return false;
    }
    if (!start.instanceLockFailure.empty()) {
        ShowLockFailure(start.instanceLockFailure);
        return false;
    }
    const plat::DataLock lock = plat::LockDataFolder(kDataFileName);
    switch (lock.outcome) {
    case plat::DataLockOutcome::Held:
        // Ours now: no printer port may write over the family's file or its backup.
        plat::ProtectDataFile(kDataFileName, kBackupFileName);
        return true;
    case plat::DataLockOutcome::HeldByAnother:
        ShowError(kAlreadyRunning);
        return false;
    case plat::DataLockOutcome::Failed:
        ShowLockFailure(lock.reason);
        return false;
    }
    return false;
}

} // namespace tjr
