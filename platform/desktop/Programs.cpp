// Module lookup and program launch. The only program the platform can start is its Calculator, under
// the name calc.exe.
#include "platform/api/Programs.h"

#include "platform/desktop/Calculator.h"
#include "platform/desktop/TextCase.h"
#include "platform/wm/Session.h"

#include <string>

namespace plat {

namespace {

constexpr int FileNotFound = 2;
constexpr int Started = 33; // any result above 32 means success

// The file name of a program without its DOS or host folder, ".exe" added when it has no extension:
// "C:\WINDOWS\CALC.EXE" gives "CALC.EXE", "calc" gives "calc.exe".
std::string ProgramName(std::string_view path) {
    std::size_t cut = path.find_last_of("\\/:");
    if (cut != std::string_view::npos) path.remove_prefix(cut + 1);
    std::string name(path);
    if (name.find('.') == std::string::npos) name += ".exe";
    return name;
}

// The program part of a command line: up to the first blank.
std::string_view ProgramPart(std::string_view commandLine) {
    std::size_t start = commandLine.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    commandLine.remove_prefix(start);
    return commandLine.substr(0, commandLine.find(' '));
}

bool IsCalculator(std::string_view path) {
    return !path.empty() && desktop::EqualIgnoringCase(ProgramName(path), "calc.exe");
}

} // namespace

bool FindModule(std::string_view fileName) {
    return IsCalculator(fileName) && desktop::FindCalculator();
}

int LaunchProgram(std::string_view commandLine, Show how) {
    wm::Session& s = wm::Session::current();
    if (s.faultCheck && s.faultCheck("launch")) return FileNotFound;
    if (!IsCalculator(ProgramPart(commandLine))) return FileNotFound;
    return desktop::OpenCalculator(how) ? Started : FileNotFound;
}

} // namespace plat
