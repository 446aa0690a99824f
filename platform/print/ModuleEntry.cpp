// The print module's entry (platform/printlink/PrintModule.h loads the module and looks it up).
#include "platform/print/OpenPrinterDC.h"

extern "C" plat::PrinterDC* TallyjarOpenPrinterDC(std::string_view driver, std::string_view device,
                                                  std::string_view port) {
    return plat::print::OpenPrinterDC(driver, device, port).release();
}
