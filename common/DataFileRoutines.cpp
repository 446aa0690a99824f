/*
 * Connects the store's reading and writing to the program's data image and passes a failure's
 * caption and text to the error box.
 */
#include "common/DataFileRoutines.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "platform/api/Window.h"
#include "store/AccountData.h"
#include "store/DataFile.h"

namespace tjr {

namespace {

void ShowFailure(const DataFileOutcome& outcome) {
    // Code 0 makes ShowError display the prepared message, so the preparing has to come first.
    PrepareMessage(outcome.caption, outcome.text);
    ShowError(0);
}

} // namespace

void LoadDataFile() {
    const DataFileOutcome outcome = ReadDataFile(ProgramDataFileIo(), dataImage, dateFormatInEffect);
    if (outcome.ok()) return;
    ShowFailure(outcome);
    plat::EndProgram(0);
}

void SaveDataFile() {
    const DataFileOutcome outcome = WriteDataFile(ProgramDataFileIo(), dataImage, dateFormatInEffect);
    if (!outcome.ok()) ShowFailure(outcome);
}

} // namespace tjr
