/*
 * Splits the profile's printer entry at its first two commas and stores the result in
 * defaultPrinter. The pieces are gathered in a local value, so a refused entry leaves no
 * half-filled printer behind.
 */
#include "goals/DefaultPrinter.h"

#include "platform/api/Profile.h"
#include "values/TrimSpaces.h"

namespace tjr {

DefaultPrinter defaultPrinter;

namespace {

std::string Piece(std::string_view text) {
    return std::string(text.substr(0, kPrinterTextLength));
}

} // namespace

std::optional<DefaultPrinter> ReadPrinterEntry(std::string_view entry) {
    // The cut to 79 characters comes before the trimming, so leading spaces use up part of that
    // room.
    std::string_view rest = TrimSpaces(entry.substr(0, kPrinterEntryBuffer - 1));
    DefaultPrinter printer;
    std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    printer.printerDevice = Piece(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
    comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    printer.printerDriver = Piece(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
    if (rest.empty()) return std::nullopt;
    // Later commas stay in the port: "A,B,C,D" gives "C,D".
    printer.printerPort = Piece(rest);
    return printer;
}

bool FindDefaultPrinter() {
    const std::optional<DefaultPrinter> found =
        ReadPrinterEntry(plat::GetProfileString("windows", "device", ""));
    if (!found) return false;
    defaultPrinter = *found;
    return true;
}

} // namespace tjr
