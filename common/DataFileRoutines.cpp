#include "common/DataFileRoutines.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "platform/api/Window.h"
#include "store/DataFile.h"

namespace tjr {

namespace {

void ShowFailure(const DataFileOutcome& outcome) {
    PrepareMessage(outcome.caption, outcome.text);
    ShowError(0);
}

} // namespace

void LoadDataFile(DataImage& image, std::uint8_t& dateFormat) {
    const DataFileOutcome outcome = ReadDataFile(ProgramDataFileIo(), image, dateFormat);
    if (outcome.ok()) return;
    ShowFailure(outcome);
    plat::EndProgram(0);
}

void SaveDataFile(const DataImage& image, std::uint8_t dateFormat) {
    const DataFileOutcome outcome = WriteDataFile(ProgramDataFileIo(), image, dateFormat);
    if (!outcome.ok()) ShowFailure(outcome);
}

} // namespace tjr
