/*
 * Makes a PDF that cairo streams to the job's output, and moves the job from Ready through
 * Printing to Ended. The document escapes first look up an injected result, then check the state,
 * then do their work. A cancel, or a failure while the PDF is being made, goes through abandon,
 * which discards the output and ends the job. Cairo keeps its errors in the context and the
 * surface, so they are checked once after a group of calls.
 */
#include "platform/print/PrintJob.h"

#include "platform/api/Printer.h"
#include "platform/print/CancelPress.h"
#include "platform/system/Context.h"
#include "platform/system/Cp1252.h"
#include "platform/system/SessionEnd.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

namespace plat::print {
namespace {

cairo_status_t WriteToOutput(void* output, const unsigned char* data, unsigned int length) {
    return static_cast<JobOutput*>(output)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

int ResultOfError(int error) {
    if (error == ENOSPC) return printresult::OutOfDisk;
    if (error == ENOMEM) return printresult::OutOfMemory;
    return printresult::GeneralError;
}

} // namespace

std::unique_ptr<PrintJob> PrintJob::open(std::unique_ptr<JobOutput> output) {
    std::string error;
    // 2400 printable pixels over 80 columns make a column 30 pixels wide.
    auto font = PrinterFont::load(page::PrintableWidth / page::Columns, error);
    if (!font) return nullptr;
    return std::unique_ptr<PrintJob>(new PrintJob(std::move(font), std::move(output)));
}

// device_ refers to *font_, so font_ must stay declared before it.
PrintJob::PrintJob(std::unique_ptr<PrinterFont> font, std::unique_ptr<JobOutput> output)
    : font_(std::move(font)), output_(std::move(output)),
      device_(Size{page::PrintableWidth, page::PrintableHeight}, *font_) {}

PrintJob::~PrintJob() {
    if (state_ != State::Ended) abandon(printresult::GeneralError);
}

std::optional<int> PrintJob::injectedResult(std::string_view escape) {
    const sys::FaultOutcome outcome = sys::ActiveContext().faults.use(escape);
    // Clamped so that a figure beyond int cannot wrap: 3000000000 becomes 2147483647.
    if (outcome.figure) return int(std::clamp<long long>(*outcome.figure, INT_MIN, INT_MAX));
    if (outcome.fails) return ResultOfError(outcome.error);
    return std::nullopt;
}

int PrintJob::refusal() const {
    return state_ == State::Ended ? endResult_ : printresult::GeneralError;
}

// Without an abort procedure nothing can cancel the job here, not even the end of the session.
bool PrintJob::goOn() {
    if (!abortProcedure_) return true;
    // A session that ends cancels the job as the program's own cancel would, before its dialogs close.
    if (sys::EndRequested()) return false;
    if (sys::ActiveContext().faults.fail("printcancel")) PressPrintCancel();
    return abortProcedure_();
}

int PrintJob::abandon(int result) {
    device_.attach(nullptr);
    output_->discard(); // first, so that what cairo still writes while it is torn down is dropped
    if (page_) cairo_destroy(std::exchange(page_, nullptr));
    if (surface_) cairo_surface_destroy(std::exchange(surface_, nullptr));
    state_ = State::Ended;
    // A job that ran out of disk returns OutOfDisk once, then GeneralError to later escapes; only
    // a cancel keeps its own code.
    endResult_ = result == printresult::Cancelled ? printresult::Cancelled : printresult::GeneralError;
    return result;
}

int PrintJob::pdfFailure() const {
    cairo_status_t status = page_ ? cairo_status(page_) : CAIRO_STATUS_SUCCESS;
    if (status == CAIRO_STATUS_SUCCESS && surface_) status = cairo_surface_status(surface_);
    switch (status) {
    case CAIRO_STATUS_SUCCESS:
        return 0;
    case CAIRO_STATUS_NO_MEMORY:
        return printresult::OutOfMemory;
    case CAIRO_STATUS_WRITE_ERROR:
        return output_->diskFull() ? printresult::OutOfDisk : printresult::GeneralError;
    default:
        return printresult::GeneralError;
    }
}

int PrintJob::setAbortProcedure(std::function<bool()> procedure) {
    if (state_ == State::Ended) return refusal();
    abortProcedure_ = std::move(procedure);
    return 1;
}

// The PDF's user space is the printable area in device pixels.
int PrintJob::startDocument(std::string_view name) {
    const std::optional<int> injected = injectedResult("startdoc");
    if (state_ != State::Ready) return refusal();
    // A negative injected result fails the job; zero or more lets the work go ahead and only
    // replaces the 1 returned at the end.
    if (injected && *injected < 0) return abandon(*injected);
    surface_ = cairo_pdf_surface_create_for_stream(WriteToOutput, output_.get(), page::WidthPoints,
                                                   page::HeightPoints);
    documentName_ = name;
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, sys::Cp1252ToUtf8(name).c_str());
    page_ = cairo_create(surface_);
    // The shift comes before the scale, so it is in points: 75 pixels of margin times 0.24 is 18.
    // Pixel 2400 then lands at 594, which is 18 short of the 612 page width.
    cairo_translate(page_, page::Margin * page::PointsPerPixel, page::Margin * page::PointsPerPixel);
    cairo_scale(page_, page::PointsPerPixel, page::PointsPerPixel);
    state_ = State::Printing;
    if (const int failure = pdfFailure()) return abandon(failure);
    device_.attach(page_);
    return success(injected);
}

int PrintJob::newFrame() {
    const std::optional<int> injected = injectedResult("newframe");
    if (state_ != State::Printing) return refusal();
    if (injected && *injected < 0) return abandon(*injected);
    // One false among the four calls drops the whole job, earlier pages included.
    for (int band = 0; band < page::BandsPerPage; ++band) {
        if (!goOn()) return abandon(printresult::Cancelled);
    }
    // The matrix outlasts the page, so the next one needs no new shift or scale.
    cairo_show_page(page_);
    if (const int failure = pdfFailure()) return abandon(failure);
    return success(injected);
}

int PrintJob::endDocument() {
    const std::optional<int> injected = injectedResult("enddoc");
    if (state_ != State::Printing) return refusal();
    if (injected && *injected < 0) return abandon(*injected);
    if (!goOn()) return abandon(printresult::Cancelled);
    device_.attach(nullptr);
    cairo_destroy(std::exchange(page_, nullptr));
    // Finishing writes the rest of the PDF through WriteToOutput, so write errors can first appear
    // here; the surface must live until pdfFailure has read its status.
    cairo_surface_finish(surface_);
    if (const int failure = pdfFailure()) return abandon(failure);
    cairo_surface_destroy(std::exchange(surface_, nullptr));
    // Set before delivery, so the destructor does not abandon a job already handed over.
    state_ = State::Ended;
    endResult_ = printresult::GeneralError; // one document per context
    const int delivered = output_->deliver(documentName_);
    return delivered > 0 ? success(injected) : delivered;
}

} // namespace plat::print
