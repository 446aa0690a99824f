#include "common/DataFileRoutines.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "platform/api/Files.h"
#include "platform/api/Window.h"
#include "store/DataFile.h"
#include "store/PlatformDataFileIo.h"

namespace tjr {

namespace {

// What the run's saves remember between them.
struct RunSaves {
    PlatformDataFileIo files; // keeps the backup of the run's first save
    bool loaded = false;
    bool changeFailureShown = false; // since the last save that succeeded
};

RunSaves run;

void ShowFailure(const DataFileOutcome& outcome) {
    PrepareMessage(outcome.caption, outcome.text);
    ShowError(kPreparedMessage);
}

} // namespace

void LoadDataFile(DataImage& image, std::uint8_t& dateFormat) {
    const DataFileOutcome outcome = ReadDataFile(run.files, image, dateFormat);
    if (!outcome.ok()) {
        ShowFailure(outcome);
        plat::EndProgram(0);
    }
    run.loaded = true;
}

void SaveDataFile(const DataImage& image, std::uint8_t dateFormat) {
    const DataFileOutcome outcome = WriteDataFile(run.files, image, dateFormat);
    if (!outcome.ok()) ShowFailure(outcome);
}

void SaveChangedDataFile(const DataImage& image, std::uint8_t dateFormat) {
    if (!run.loaded) return;
    // The file as it was before the day's first change; a copy that fails is tried again next time.
    plat::KeepDatedCopy(kDataFileName, plat::Today());
    const DataFileOutcome outcome = WriteDataFile(run.files, image, dateFormat);
    if (outcome.ok()) {
        run.changeFailureShown = false;
        return;
    }
    if (run.changeFailureShown) return;
    run.changeFailureShown = true;
    ShowFailure(outcome);
}

void ResetDataFileRoutines() {
    run = RunSaves{};
}

} // namespace tjr
