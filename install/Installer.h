// The installer's one dialog: the target directory and its checks, the copying of the program's files,
// the icon question and the Program Manager conversation, and the final message.
#pragma once

#include "platform/api/Handles.h"

#include <string>
#include <string_view>

namespace tjr::install {

// Runs the INSTALL dialog without an owner until it ends.
void RunInstaller();

// The state of one run, reset by RunInstaller.
struct InstallState {
    plat::Wnd dialog;
    std::string sourceDir;
    std::string targetDir;
    std::string filesLeftText;
    bool copyOk = false;
    bool pastEntry = false; // OK passed the checks: no way back and no cancel
    plat::Wnd ddeServer;
    bool ddeOk = false;
    bool initiating = false;  // acknowledgements name a server only while the initiate is sent
    bool awaitingAck = false; // an execute waits for its acknowledgement
    bool ackReceived = false;
    bool ackPositive = false;
};
InstallState& Installer();

// Copies one file from `sourceDir` to `targetDir`; false after its error has been shown.
bool CopyInstallFile(std::string_view name);
// Copies the program's files in their order and sets `copyOk`.
void CopyAllFiles();
// A DDE acknowledgement that reached the INSTALL dialog (p2 as the message carries it). While the
// initiate is sent, the first answer names the server; each answering server's atoms are deleted.
// After that only an acknowledgement from that server, while an execute waits for one, counts.
void TakeDdeAck(plat::Wnd sender, std::intptr_t p2);
// Sends one command to the Program Manager that answered and waits for its acknowledgement.
void SendProgmanCommand(std::string_view text);
// Opens the conversation with Program Manager, sends the three commands and ends it.
void AddProgmanIcon();

} // namespace tjr::install
