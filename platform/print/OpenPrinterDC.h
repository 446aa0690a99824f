// The printer's way in: what CreatePrinterDC (platform/api/Printer.h) gives, made by the printing code
// itself. A program reaches it either linked in or through the print module loaded at its first print
// (platform/printlink/), whose one entry, OpenPrinterDCEntry, calls it.
#pragma once

#include "platform/api/Printer.h"

#include <memory>
#include <string_view>

namespace plat::print {

std::unique_ptr<PrinterDC> OpenPrinterDC(std::string_view driver, std::string_view device,
                                         std::string_view port);

} // namespace plat::print

// The print module's entry, looked up by this name: a new context the caller owns, or null.
extern "C" plat::PrinterDC* TallyjarOpenPrinterDC(std::string_view driver, std::string_view device,
                                                  std::string_view port);
using OpenPrinterDCEntry = decltype(&TallyjarOpenPrinterDC);
inline constexpr const char* OpenPrinterDCEntryName = "TallyjarOpenPrinterDC";
