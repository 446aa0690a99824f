/*
 * Runs the installation from one dialog: OK checks the typed directory and the free space, copies
 * the files, offers a launcher icon and closes the dialog. The steps share one state object, which
 * holds the dialog window, the folders and the flags by which copying and DDE report their
 * outcome. The icon is added over DDE, whose answers come back through the same dialog handler, so
 * a command keeps dispatching messages while it waits.
 */
#include "install/Installer.h"

#include "common/MessageBoxes.h"
#include "common/PreparedMessage.h"
#include "common/ProgramDialog.h"
#include "install/InstallDialogs.h"
#include "install/InstallTarget.h"
#include "platform/api/Atoms.h"
#include "platform/api/Controls.h"
#include "platform/api/Dde.h"
#include "platform/api/FileReplacement.h"
#include "platform/api/Files.h"
#include "platform/api/GlobalMemory.h"
#include "platform/api/MessageBox.h"
#include "platform/api/System.h"
#include "platform/api/Window.h"
#include "values/TrimSpaces.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace tjr::install {

namespace {

constexpr int kCannotCreateIcon = 27;

constexpr std::uint64_t kNeededBytes = 500000;
// Also the end-of-file test: a read that returns fewer bytes than this is taken as the last one.
constexpr std::size_t kCopyBufferSize = 20000;
// How long an execute may wait for its acknowledgement, in the platform's milliseconds.
constexpr std::uint32_t kAckWaitMs = 3000;
constexpr const char* kDataFileName = "KIDSDATA.TJR";

struct InstalledFile {
    const char* name;
    // Fixed text that counts the file itself, so when the data file is skipped the first line
    // shown is "3 files to copy".
    const char* filesLeft;
};
constexpr std::array<InstalledFile, 4> kFiles = {{
    {kDataFileName, "4 files to copy"},
    {"TJR.EXE", "3 files to copy"},
    {"TJR.HLP", "2 files to copy"},
    {"README.TXT", "1 file to copy"},
}};

InstallState state;
std::array<std::byte, kCopyBufferSize> copyBuffer;
plat::CursorShape previousCursor = plat::CursorShape::Arrow;

// Undoes the cursor changes of CopyAllFiles. It runs once per copy, there on success or in Fail on
// an error, which keeps the ShowCursor calls balanced.
void RestoreCursor() {
    plat::ShowCursor(false);
    plat::SetCursor(previousCursor);
}

void ShowPlainBox(std::string_view text, std::string_view caption) {
    plat::MessageBox(state.dialog, text, caption, plat::BoxStyle{});
}

void FocusTargetField() {
    plat::SetFocus(plat::GetControl(state.dialog, installdlg::kTargetField));
    plat::SendControlMessage(state.dialog, installdlg::kTargetField, plat::editmsg::SetSel, 0, -1);
}

void ShowItem(int id, bool show) {
    plat::ShowWindow(plat::GetControl(state.dialog, id), show ? plat::Show::Normal : plat::Show::Hide);
}

std::string CurrentFolderName() {
    return std::string(TrimSpaces(plat::OemToWindows(plat::CurrentFolder())));
}

void OpenDialog() {
    using namespace installdlg;
    plat::SendControlMessage(state.dialog, kTargetField, plat::editmsg::LimitText, kTargetFieldLength);
    plat::SetControlText(state.dialog, kTargetField, "c:\\tjr");
    FocusTargetField();
    for (int id : {kStatusCopying, kStatusTo, kStatusFilesLeft}) {
        plat::SetControlText(state.dialog, id, " ");
        ShowItem(id, false);
    }
    ShowItem(kProgressFrame, false);
    for (int id = kFirstTick; id <= kLastProgressItem; ++id)
        ShowItem(id, false);
    // Taken as the dialog opens, because CheckTarget later changes the current folder and it would
    // then no longer lead to the source files. PathIn puts back the backslash stripped here.
    std::string source = CurrentFolderName();
    while (!source.empty() && source.back() == '\\')
        source.pop_back();
    state.sourceDir = source.substr(0, 80);
}

// The target directory as a folder name: the root of a drive keeps its backslash.
std::string TargetFolder() {
    // A bare "C:" means the current folder of drive C, not its root, hence the backslash for the
    // two-character form.
    return state.targetDir.size() == 2 ? state.targetDir + "\\" : state.targetDir;
}

enum class TargetCheck {
    Usable,
    NotValid,  // not a name of a directory the installer can enter or make
    Unwritable // a fine name, but the directory cannot be made or written to
};

// Step 3 of the OK button: the name's form, then entering the directory (and creating a file in it)
// or making its last level.
TargetCheck CheckTarget(const std::string& trimmedUpper) {
    if (!IsAcceptableTargetName(trimmedUpper)) return TargetCheck::NotValid;
    // Built from state.targetDir and not from the argument, so PressOk must store the normalised
    // name before it calls.
    const std::string folder = TargetFolder();
    // Entering the folder is the test that it exists, and on success it stays the current folder.
    // Making it is tried only when entering fails.
    if (plat::ChangeFolder(folder) == plat::FileError::None)
        return plat::ProbeFolderForWriting(folder) == plat::FileError::None ? TargetCheck::Usable
                                                                            : TargetCheck::Unwritable;
    const plat::FileError made = plat::MakeFolder(folder);
    if (made == plat::FileError::None) return TargetCheck::Usable;
    // A missing level above the last (only the last is made) or a file of that name is no directory.
    if (made == plat::FileError::PathNotFound || plat::OpenForReading(folder).error == plat::FileError::None)
        return TargetCheck::NotValid;
    return TargetCheck::Unwritable;
}

void PressOk() {
    using namespace installdlg;
    std::string typed = plat::GetControlText(state.dialog, kTargetField).substr(0, kTargetFieldLength);
    if (IsBlankField(typed.c_str())) {
        FocusTargetField();
        return;
    }
    const std::string trimmedUpper = TrimmedUpperCased(typed);
    state.targetDir = NormaliseTargetDir(typed);
    if (const TargetCheck check = CheckTarget(trimmedUpper); check != TargetCheck::Usable) {
        ShowPlainBox(check == TargetCheck::NotValid ? "This is not a valid directory name."
                                                    : "Cannot write to this directory.",
                     "Error");
        FocusTargetField();
        return;
    }
    // CheckTarget has accepted the name, so its first character is a drive letter from C to F.
    // Exactly 500,000 free bytes are enough.
    const plat::FreeSpace free = plat::FreeBytesOnDrive(state.targetDir[0]);
    if (free.error != plat::FileError::None || free.bytes < kNeededBytes) {
        ShowPlainBox("Not enough disk space is available to install Tallyjar.", "Error");
        FocusTargetField();
        return;
    }
    // From here HandleInstallDialog no longer acts on OK or Cancel. The DDE wait dispatches
    // messages, so without this flag a button command arriving then could start a second
    // installation or end the dialog midway.
    state.pastEntry = true;
    for (int id : {kInstruction, kTargetField, 1, kCancel})
        ShowItem(id, false);
    for (int id : {kStatusCopying, kStatusTo, kStatusFilesLeft})
        ShowItem(id, true);
    CopyAllFiles();
    if (state.copyOk) {
        const int answer =
            RunProgramDialog(IconAddTemplate(), state.dialog, kNoHelpTopic,
                             [](plat::Wnd d, plat::MessageId id, std::uintptr_t p1, std::intptr_t) {
                                 if (id != plat::msg::Command) return false;
                                 const int control = int(p1 & 0xFFFF);
                                 if (control != iconadd::kCreateIcon && control != iconadd::kSkip)
                                     return false;
                                 // The id of the chosen button becomes the answer tested below.
                                 plat::EndDialog(d, control);
                                 return true;
                             });
        if (answer == iconadd::kCreateIcon) AddProgmanIcon();
    }
    // Depends on the copy alone: a declined or failed icon still ends in the success message.
    ShowPlainBox(state.copyOk ? "Tallyjar was installed successfully." : "Installation failed.",
                 "Tallyjar Install");
    plat::EndDialog(state.dialog, plat::dialogid::Ok);
}

bool HandleInstallDialog(plat::Wnd dialog, plat::MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    // Stored on each message, before anything else, because the helpers called below take the
    // window from the state.
    state.dialog = dialog;
    if (id == plat::msg::InitDialog) {
        OpenDialog();
        return true;
    }
    // The dialog is the DDE client window, so answers to both the initiate and the execute
    // messages arrive here.
    if (id == plat::dde::Ack) {
        TakeDdeAck(plat::Wnd{std::uint32_t(p1)}, p2);
        return true;
    }
    if (id == plat::msg::Command) {
        const int control = int(p1 & 0xFFFF);
        if (control == plat::dialogid::Ok && !state.pastEntry) {
            PressOk();
            return true;
        }
        if (control == installdlg::kCancel && !state.pastEntry) {
            plat::EndDialog(dialog, installdlg::kCancel);
            return true;
        }
    }
    return false;
}

enum class CopyFailure {
    Read,
    Write
};

// The result is false in each case, so that CopyInstallFile can report and leave in one statement.
// The cursor is restored before the message appears, and CopyAllFiles must not restore it again
// after a failure.
bool Fail(CopyFailure failure, std::string_view name) {
    RestoreCursor();
    const bool reading = failure == CopyFailure::Read;
    PrepareMessage(
        "Error", std::string(reading ? "Disk error while reading file " : "Disk error while writing file ") +
                     PathIn(reading ? state.sourceDir : state.targetDir, name));
    ShowError(0);
    return false;
}

// True when targetDir\KIDSDATA.TJR is there; only "file not found" counts as missing.
bool DataFilePresent() {
    return plat::OpenForReading(PathIn(state.targetDir, kDataFileName)).error !=
           plat::FileError::FileNotFound;
}

// True when the target folder is the one the installer runs from, under whatever name or link: its
// files are already in place.
bool InstallingOntoSource() {
    return plat::SameFile(TargetFolder(), state.sourceDir);
}

} // namespace

InstallState& Installer() {
    return state;
}

// The meaning of p2 depends on the phase: during the initiate its two halves are atoms, after an
// execute the low half holds the status flags. The first server to answer the initiate is kept;
// later ones only have their atoms deleted.
void TakeDdeAck(plat::Wnd sender, std::intptr_t p2) {
    const auto low = std::uint16_t(std::uintptr_t(p2) & 0xFFFF);
    const auto high = std::uint16_t((std::uintptr_t(p2) >> 16) & 0xFFFF);
    if (state.initiating) {
        if (!state.ddeOk) {
            state.ddeServer = sender;
            state.ddeOk = true;
        }
        // The answering server's atoms are the client's to delete, whoever answered.
        plat::DeleteAtom(low);
        plat::DeleteAtom(high);
        return;
    }
    // An answer from another window, or one that comes after the wait has ended, is dropped and
    // cannot change the outcome of a command.
    if (!state.awaitingAck || !(sender == state.ddeServer)) return;
    state.ackReceived = true;
    state.ackPositive = (low & plat::dde::Acknowledged) != 0;
}

bool CopyInstallFile(std::string_view name) {
    using namespace installdlg;
    plat::SetControlText(state.dialog, kStatusCopying, "Copying " + std::string(name));
    plat::SetControlText(state.dialog, kStatusTo, "to " + state.targetDir);
    plat::SetControlText(state.dialog, kStatusFilesLeft, state.filesLeftText);
    plat::UpdateWindow(state.dialog); // the copy holds the message loop: the lines are shown before it
    const std::string sourcePath = PathIn(state.sourceDir, name);
    plat::FileOpening source = plat::OpenForReading(sourcePath);
    if (source.error != plat::FileError::None) return Fail(CopyFailure::Read, name);
    // The copy is a new file beside the target, put in its place only when whole, so that a failure or
    // a kill leaves the target as it was and a link there is never written through. It takes the
    // source's permissions, so that TJR.EXE can be started whether or not an icon is made.
    plat::FileReplacementOpening target = plat::CreateReplacement(PathIn(state.targetDir, name), sourcePath);
    if (target.error != plat::FileError::None) return Fail(CopyFailure::Write, name);
    plat::File& copy = target.replacement.file();
    // A file of 45,000 bytes takes reads of 20,000, 20,000 and 5,000, and the short one ends the
    // loop. One of exactly 40,000 needs a third read, which returns 0 bytes.
    while (true) {
        const plat::FileTransfer read = source.file.read(copyBuffer);
        if (read.error != plat::FileError::None) return Fail(CopyFailure::Read, name);
        const plat::FileTransfer written = copy.write(std::span(copyBuffer).first(read.count));
        // A write may report no error and still store fewer bytes than asked, so the count is
        // compared as well.
        if (written.error != plat::FileError::None || written.count < read.count)
            return Fail(CopyFailure::Write, name);
        if (read.count < kCopyBufferSize) break;
    }
    if (copy.write({}).error != plat::FileError::None) return Fail(CopyFailure::Write, name);
    // Closing the source comes before the commit, so that an error found this late still leaves
    // the target unreplaced.
    if (source.file.close() != plat::FileError::None) return Fail(CopyFailure::Read, name);
    if (target.replacement.commit() != plat::FileError::None) return Fail(CopyFailure::Write, name);
    return true;
}

void CopyAllFiles() {
    // Must be read before the hourglass is set, or RestoreCursor would bring the hourglass back.
    previousCursor = plat::GetCursor();
    plat::SetCursor(plat::CursorShape::Hourglass);
    plat::ShowCursor(true);
    const bool ontoSource = InstallingOntoSource();
    for (const InstalledFile& file : kFiles) {
        if (ontoSource) continue; // each file is already where it would go
        // A data file already in the target is kept, so installing again does not overwrite it,
        // while the other three files are replaced.
        if (std::string_view(file.name) == kDataFileName && DataFilePresent()) continue;
        state.filesLeftText = file.filesLeft;
        if (!CopyInstallFile(file.name)) {
            // The first failure ends the copying; files finished before it stay in the target.
            state.copyOk = false;
            return;
        }
    }
    for (int id : {installdlg::kStatusCopying, installdlg::kStatusTo, installdlg::kStatusFilesLeft})
        plat::SetControlText(state.dialog, id, " ");
    RestoreCursor();
    state.copyOk = true;
}

void SendProgmanCommand(std::string_view text) {
    if (!state.ddeOk) return;
    // Cleared until this command is acknowledged, so each early return below counts as a failure
    // and the commands after it are skipped.
    state.ddeOk = false;
    const plat::GlobalHandle block = plat::GlobalAlloc(text.size() + 1);
    if (!block) return;
    auto* bytes = static_cast<char*>(plat::GlobalLock(block));
    if (!bytes) {
        plat::GlobalFree(block);
        return;
    }
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    plat::GlobalUnlock(block);
    // The flags are set before the message is sent, because the answer may arrive while
    // SendMessage is still running and would otherwise be dropped or wiped.
    state.awaitingAck = true;
    state.ackReceived = false;
    state.ackPositive = false;
    // The block's handle travels in the high half of the parameter with the low half zero: handle
    // 5 is sent as 0x50000.
    plat::SendMessage(state.ddeServer, plat::dde::Execute, state.dialog.value,
                      std::intptr_t(block.value) << 16);
    const std::uint32_t start = plat::GetTickCount();
    // The unsigned subtraction stays right when the tick count wraps: from 4294967000 to 500 it
    // gives 796. The answer is seen only because the loop dispatches messages to the dialog
    // handler, which sets ackReceived.
    while (!state.ackReceived && plat::GetTickCount() - start < kAckWaitMs) {
        plat::Message m;
        if (!plat::PeekMessage(m, plat::Peek::Remove)) continue;
        plat::TranslateMessage(m);
        plat::DispatchMessage(m);
    }
    state.awaitingAck = false;
    // The server reads the command from this block, so it must not be freed before the wait.
    plat::GlobalFree(block);
    state.ddeOk = state.ackReceived && state.ackPositive;
}

void AddProgmanIcon() {
    const plat::Atom application = plat::AddAtom("PROGMAN");
    // Adding the same string again raises the atom's use count, so two additions need the two
    // deletions below.
    const plat::Atom topic = plat::AddAtom("PROGMAN");
    state.ddeOk = false;
    // Answers are accepted as offers from a server only while the broadcast runs; this flag tells
    // TakeDdeAck to read them that way.
    state.initiating = true;
    plat::BroadcastMessage(plat::dde::Initiate, state.dialog.value,
                           std::intptr_t(application) | std::intptr_t(topic) << 16);
    state.initiating = false;
    plat::DeleteAtom(application);
    plat::DeleteAtom(topic);
    for (const std::string& command : ProgmanCommands(state.targetDir))
        SendProgmanCommand(command);
    // Still true only if a server answered and each command was acknowledged positively, since one
    // failure makes the remaining commands return at once.
    if (state.ddeOk) {
        plat::PostMessage(state.ddeServer, plat::dde::Terminate, state.dialog.value, 0);
    } else {
        ShowError(kCannotCreateIcon);
    }
}

void RunInstaller() {
    // Clears pastEntry and the outcome flags of an earlier run, without which the dialog would not
    // act on OK or Cancel.
    state = InstallState{};
    RunProgramDialog(InstallTemplate(), plat::Wnd{}, kNoHelpTopic, HandleInstallDialog);
}

} // namespace tjr::install
