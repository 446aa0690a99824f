#include "platform/api/Printer.h"

#include "platform/print/OpenPrinterDC.h"
#include "platform/print/PrintJob.h"

#include <algorithm>
#include <cctype>

namespace plat {
namespace {

constexpr std::string_view PdfDriver = "PDF";

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

} // namespace

namespace detail {
PrintJobHolder::PrintJobHolder(std::unique_ptr<print::PrintJob> job) : heldJob(std::move(job)) {}
PrintJobHolder::~PrintJobHolder() = default;
} // namespace detail

PrinterDC::PrinterDC(std::unique_ptr<print::PrintJob> job)
    : PrintJobHolder(std::move(job)),
      DeviceContext(heldJob->device(), Point{},
                    Rect{0, 0, print::page::PrintableWidth, print::page::PrintableHeight}) {}

PrinterDC::~PrinterDC() = default;

int PrinterDC::deviceCaps(PrinterCap cap) const {
    switch (cap) {
    case PrinterCap::PrintableWidth:
        return print::page::PrintableWidth;
    case PrinterCap::PrintableHeight:
        return print::page::PrintableHeight;
    case PrinterCap::PixelsPerInch:
        return print::page::PixelsPerInch;
    }
    return 0;
}

int PrinterDC::setAbortProcedure(std::function<bool()> procedure) {
    return heldJob->setAbortProcedure(std::move(procedure));
}
int PrinterDC::startDocument(std::string_view name) {
    return heldJob->startDocument(name);
}
int PrinterDC::newFrame() {
    return heldJob->newFrame();
}
int PrinterDC::endDocument() {
    return heldJob->endDocument();
}

std::unique_ptr<PrinterDC> print::OpenPrinterDC(std::string_view driver, std::string_view /*device*/,
                                                std::string_view port) {
    if (!SameName(driver, PdfDriver)) return nullptr;
    auto job = print::PrintJob::open(port);
    if (!job) return nullptr;
    return std::make_unique<PrinterDC>(std::move(job));
}

} // namespace plat
