// The printer: a device context on the pages of a printer, and the escapes that run a print job.
//
// Drivers: "PDF" (without regard to case) prints to a vector PDF file that the port names, a DOS path
// relative to the current folder (the profile's default entry prints to TALLYJAR.PDF there). A port that
// is one of the program's protected data files (ProtectDataFile in platform/api/Files.h), under any name
// or link, gives no context. The device name is the user's label and changes nothing.
//
// "CUPS" makes the same PDF and sends it, at endDocument, as one job titled with the document's name to
// the CUPS queue that the port names ("DEFAULT": the server's default queue). libcups is loaded when the
// first CUPS context is made, never before. No context when libcups is missing, the server cannot be
// reached or gives no answer within a few seconds, or it has no such queue; a job the server refuses
// makes endDocument return printresult::GeneralError. Until then the PDF waits in a private temporary
// file, never beside the data, and a job that does not reach endDocument is never sent.
//
// The page is US Letter (8.5 x 11 inches). The printable area leaves a quarter inch on every side and is
// 2400 x 3150 pixels at 300 pixels per inch; drawing is in these device pixels from its top-left corner,
// with the pixel rules of every device context. Lines, rectangles and text become PDF vectors and text.
//
// The printer has one font, whatever font is selected: Liberation Mono at ten characters per inch, so one
// character is 30 pixels wide and fills one column of an 80-column grid across the printable width. Its
// cell (ascent + descent) is taller than a line of a 66-line grid, so the printer leaves out a white text
// background: the paper is white already, and a line's background would cut into the descenders of the
// line above. Text in any other background colour gets its background.
//
// A job runs: setAbortProcedure, startDocument, the drawing of a page then newFrame for each page,
// endDocument. Each escape returns a positive value on success or one of the printresult values. Until
// endDocument the PDF goes to a spool file beside the port's file (a replacement, platform/api/
// FileReplacement.h: a new file of a name of its own); endDocument puts it in place of the port's file in
// one step, and a link at the port's name is replaced, never written through. A job that fails or is
// cancelled removes the spool file and leaves the port's file as it was; so does deleting the context before
// endDocument. A context prints one document.
//
// The abort procedure is called while a page is produced: four times in each newFrame (once per band of
// the page) and once in endDocument. When it returns false the job is cancelled: that escape and every
// later one return printresult::Cancelled.
//
// Fault settings (TJR_FAULTS): startdoc, newframe and enddoc with @N=RESULT make that use of the escape
// return RESULT (newframe@1=-4); a negative result ends the job as that failure would. Without a result
// the escape fails with -1, or -4 for ENOSPC and -5 for ENOMEM. printcancel@N presses the Cancel button
// (control 2) of the program's printing dialog at the Nth call of the abort procedure, just before it is
// called: a click on it goes through the input queue as the user's would, so the program's abort
// procedure finds it among the messages it handles. The spool file is made with the file call "create"
// and written with "write", so create@1=EACCES makes the port unwritable and write=ENOSPC fills the disk.
#pragma once

#include "platform/api/Drawing.h"

#include <functional>
#include <memory>
#include <string_view>

namespace plat {

// The results of the escapes besides success.
namespace printresult {
constexpr int GeneralError = -1;
constexpr int Cancelled = -3; // by the user: the abort procedure returned false
constexpr int OutOfDisk = -4;
constexpr int OutOfMemory = -5;
} // namespace printresult

enum class PrinterCap {
    PrintableWidth,  // pixels
    PrintableHeight, // pixels
    PixelsPerInch,   // the same across and down
};

// A printer's device context: drawn on as any device context, its job run by the escapes. The printer
// (platform/print/) makes it; its destructor, vtable and type are the program's own, so that a program
// that loads the printer at its first print (platform/printlink/) links none of the printer's code.
class PrinterDC : public DeviceContext {
public:
    ~PrinterDC() override;

    virtual int deviceCaps(PrinterCap cap) const = 0;

    // The escapes.
    virtual int setAbortProcedure(std::function<bool()> procedure) = 0;
    virtual int startDocument(std::string_view name) = 0;
    virtual int newFrame() = 0;
    virtual int endDocument() = 0;

protected:
    PrinterDC(gfx::Device& device, Point origin, Rect clip) : DeviceContext(device, origin, clip) {}
};

// A context for the printer that driver, device and port name; null for an unknown driver, a port that
// cannot be written or a CUPS queue that cannot be reached.
std::unique_ptr<PrinterDC> CreatePrinterDC(std::string_view driver, std::string_view device,
                                           std::string_view port);

} // namespace plat
