#include "platform/api/Printer.h"

#include "platform/print/CupsOutput.h"
#include "platform/print/OpenPrinterDC.h"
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
        // toupper is undefined for negative values, so a char of 0x80 or more must be made
        // unsigned first.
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

// The printer's context, whose pages become PDF for the file or the queue. The job is a base listed
// before PrinterDC, so that the job, which owns the device, is made first and ended last.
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
    std::unique_ptr<print::JobOutput> output = OutputFor(driver, port);
    if (!output) return nullptr;
    auto job = print::PrintJob::open(std::move(output));
    if (!job) return nullptr;
    return std::make_unique<PdfPrinterDC>(std::move(job));
}

} // namespace plat
