// CreatePrinterDC with the printing code linked into the program (the tests, the benchmarks).
#include "platform/api/Printer.h"
#include "platform/print/OpenPrinterDC.h"

namespace plat {

// The context's vtable and type live with this definition, in the program.
PrinterDC::~PrinterDC() = default;

std::unique_ptr<PrinterDC> CreatePrinterDC(std::string_view driver, std::string_view device,
                                           std::string_view port) {
    return print::OpenPrinterDC(driver, device, port);
}

} // namespace plat
