#include "platform/api/Printer.h"

#include "platform/print/CupsOutput.h"
#include "platform/print/PrintJob.h"
#include "platform/print/SpoolFile.h"

#include <algorithm>
#include <cctype>

namespace plat {
namespace {

constexpr std::string_view PdfDriver = "PDF";
constexpr std::string_view CupsDriver = "CUPS";

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// Where the driver sends a job's PDF: the port's file, or the CUPS queue the port names; null for an
// unknown driver or a port that cannot take a job.
std::unique_ptr<print::JobOutput> OutputFor(std::string_view driver, std::string_view port) {
    if (SameName(driver, PdfDriver)) return print::SpoolFile::create(port);
    if (SameName(driver, CupsDriver)) return print::CupsOutput::open(port);
    return nullptr;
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

std::unique_ptr<PrinterDC> CreatePrinterDC(std::string_view driver, std::string_view /*device*/,
                                           std::string_view port) {
    std::unique_ptr<print::JobOutput> output = OutputFor(driver, port);
    if (!output) return nullptr;
    auto job = print::PrintJob::open(std::move(output));
    if (!job) return nullptr;
    return std::make_unique<PrinterDC>(std::move(job));
}

} // namespace plat
