/*
 * Decides whether the export may go on by comparing the password given with the one in the loaded
 * image. The image must therefore be loaded first.
 */
#include "export/SupervisorCheck.h"

#include "platform/api/Terminal.h"
#include "store/PasswordEntry.h"

#include <fstream>

namespace tjr::exporting {

namespace {

// The first line of the file, without its line end.
std::optional<std::string> FirstLineOf(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    // An empty file counts as unreadable, whereas an empty first line is returned as an empty
    // password.
    if (!in || !std::getline(in, line)) return std::nullopt;
    // getline removes the line feed but may leave the carriage return of a CR LF line end.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

} // namespace

std::optional<std::string> RefusalWithoutSupervisor(const DataImage& image,
                                                    const std::optional<std::string>& passwordFile) {
    const std::string_view expected = image.header.supervisorPassword.view();
    // Without a password set, neither the terminal nor the password file is touched.
    if (expected == kNoPassword) return std::nullopt;
    std::optional<std::string> typed;
    if (passwordFile) {
        typed = FirstLineOf(*passwordFile);
        // A password file that can't be read ends the check; there is no fallback to the terminal.
        if (!typed) return "cannot read the password file " + *passwordFile;
    } else {
        typed = plat::ReadSecretFromTerminal("Supervisor password: ");
        if (!typed) return "the supervisor password is set: type it on a terminal or give --password-file";
    }
    // The typed text is normalized before the comparison, while the stored one is used as it is.
    if (NormalizePassword(*typed) != expected) return "that is not the supervisor password";
    return std::nullopt;
}

} // namespace tjr::exporting
