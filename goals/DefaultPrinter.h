// The default printer as the profile names it: the "device" entry of its [windows] section, three texts
// separated by commas, the printer's name, its driver and its output port ("Tallyjar PDF,PDF,TALLYJAR.PDF").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tjr {

// Each of the three texts keeps at most this many characters.
inline constexpr std::size_t kPrinterTextLength = 30;
// The entry is read into a buffer of this many characters, its terminating zero included.
inline constexpr std::size_t kPrinterEntryBuffer = 80;

struct DefaultPrinter {
    std::string printerDevice;
    std::string printerDriver;
    std::string printerPort;
};

// Set by the last FindDefaultPrinter that found one.
extern DefaultPrinter defaultPrinter;

// The three texts of an entry as the profile gives it: only the characters that fit the buffer count,
// with leading and trailing spaces removed; the texts are cut where the commas stand, spaces around the
// commas kept. None when the entry has fewer than two commas or nothing after the second.
std::optional<DefaultPrinter> ReadPrinterEntry(std::string_view entry);

// Reads the profile's entry into defaultPrinter; false, leaving it as it was, when there is no printer.
bool FindDefaultPrinter();

} // namespace tjr
