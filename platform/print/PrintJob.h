// A print job: the page device, the PDF being made, where it goes (the driver's output) and the escapes
// that move the job from its start to its end (see platform/api/Printer.h for what each returns).
#pragma once

#include "platform/print/JobOutput.h"
#include "platform/print/PdfDevice.h"
#include "platform/print/PrinterFont.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct _cairo_surface cairo_surface_t;

namespace plat::print {

// US Letter at 300 pixels per inch, a quarter inch left unprinted on every side.
namespace page {
constexpr int PixelsPerInch = 300;
constexpr double PointsPerPixel = 72.0 / PixelsPerInch;
constexpr double WidthPoints = 8.5 * 72;
constexpr double HeightPoints = 11 * 72;
constexpr int Margin = PixelsPerInch / 4;
constexpr int PrintableWidth = int(8.5 * PixelsPerInch) - 2 * Margin;
constexpr int PrintableHeight = 11 * PixelsPerInch - 2 * Margin;
constexpr int Columns = 80; // the printer's font is one column of this grid wide
// The abort procedure is called once for each band of a page, as a banding printer driver would.
constexpr int BandsPerPage = 4;
} // namespace page

class PrintJob {
public:
    // A job whose PDF goes to `output`; null when the font is missing.
    static std::unique_ptr<PrintJob> open(std::unique_ptr<JobOutput> output);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    gfx::Device& device() { return device_; }

    int setAbortProcedure(std::function<bool()> procedure);
    int startDocument(std::string_view name);
    int newFrame();
    int endDocument();

private:
    enum class State {
        Ready,    // no document yet
        Printing, // between startDocument and endDocument
        Ended,    // finished, failed or cancelled: endResult_ says which
    };

    PrintJob(std::unique_ptr<PrinterFont> font, std::unique_ptr<JobOutput> output);

    // The result of the fault settings for this use of an escape, if they give one.
    std::optional<int> injectedResult(std::string_view escape);
    // What an escape returns when the job cannot take it in its state.
    int refusal() const;
    // Calls the abort procedure; false when the job is to be cancelled.
    bool goOn();
    // Ends the job without a file; returns the result given.
    int abandon(int result);
    // The result for the PDF's state after writing: 0 when all went well.
    int pdfFailure() const;
    // The escape's own result, or the one injected for it when that is not a failure.
    static int success(std::optional<int> injected) { return injected.value_or(1); }

    std::unique_ptr<PrinterFont> font_;
    std::unique_ptr<JobOutput> output_;
    PdfDevice device_;
    std::function<bool()> abortProcedure_;
    std::string documentName_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* page_ = nullptr;
    State state_ = State::Ready;
    int endResult_ = 0;
};

} // namespace plat::print
