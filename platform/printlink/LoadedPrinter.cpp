// CreatePrinterDC through the print module, loaded at the first print: until a program prints, neither the
// printing code nor cairo, pixman and fontconfig are mapped.
#include "platform/api/Printer.h"
#include "platform/printlink/PrintModule.h"

#include <cstdio>

namespace plat {

// The context's vtable and type live with this definition, in the program.
PrinterDC::~PrinterDC() = default;

std::unique_ptr<PrinterDC> CreatePrinterDC(std::string_view driver, std::string_view device,
                                           std::string_view port) {
    std::string error;
    const printlink::PrintModule* module = printlink::PrintModule::load(error);
    if (!module) {
        std::fprintf(stderr, "platform: the printer cannot be loaded: %s\n", error.c_str());
        return nullptr;
    }
    return std::unique_ptr<PrinterDC>(module->open(driver, device, port));
}

} // namespace plat
