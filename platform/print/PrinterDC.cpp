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

// The PDF printer's context. The job is a base listed before PrinterDC, so that the job, which owns the
// device, is made first and ended last.
struct PrintJobHolder {
    explicit PrintJobHolder(std::unique_ptr<print::PrintJob> job) : heldJob(std::move(job)) {}
    std::unique_ptr<print::PrintJob> heldJob;
};

class PdfPrinterDC final : private PrintJobHolder, public PrinterDC {
public:
    explicit PdfPrinterDC(std::unique_ptr<print::PrintJob> job)
        : PrintJobHolder(std::move(job)),
          PrinterDC(heldJob->device(), Point{},
                    Rect{0, 0, print::page::PrintableWidth, print::page::PrintableHeight}) {}

    int deviceCaps(PrinterCap cap) const override {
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

    int setAbortProcedure(std::function<bool()> procedure) override {
        return heldJob->setAbortProcedure(std::move(procedure));
    }
    int startDocument(std::string_view name) override { return heldJob->startDocument(name); }
    int newFrame() override { return heldJob->newFrame(); }
    int endDocument() override { return heldJob->endDocument(); }
};

} // namespace

std::unique_ptr<PrinterDC> print::OpenPrinterDC(std::string_view driver, std::string_view /*device*/,
                                                std::string_view port) {
    if (!SameName(driver, PdfDriver)) return nullptr;
    auto job = print::PrintJob::open(port);
    if (!job) return nullptr;
    return std::make_unique<PdfPrinterDC>(std::move(job));
}

} // namespace plat
