#include "PrintFolder.h"

#include "platform/api/Files.h"
#include "platform/api/Printer.h"

#include <gtest/gtest.h>

#include <string>

namespace plat::print::test {
namespace {

using plat::testing::WriteText;

constexpr double PointsPerPixel = 72.0 / 300.0;
constexpr double MarginPoints = 18.0; // a quarter inch

double PagePoints(int devicePixels) {
    return MarginPoints + devicePixels * PointsPerPixel;
}

TEST(PrinterCreationTest, OnlyThePdfDriverOnAWritablePortMakesAContext) {
    const struct {
        const char* driver;
        const char* port;
        bool created;
    } cases[] = {
        {"PDF", "TALLYJAR.PDF", true},     {"pdf", "out\\report.pdf", true},
        {"EPSON9", "TALLYJAR.PDF", false}, {"", "TALLYJAR.PDF", false},
        {"PDF", "LPT1:", false},           {"PDF", "", false},
        {"PDF", "NOSUCH\\R.PDF", false},   {"PDF", "OUT", false}, // OUT is a folder
        {"PDF", "OUT\\", false},
    };
    for (const auto& c : cases) {
        PrintFolder folder;
        fs::create_directory(folder.path() / "OUT");
        {
            auto dc = CreatePrinterDC(c.driver, "Tallyjar PDF", c.port);
            EXPECT_EQ(dc != nullptr, c.created) << c.driver << " on " << c.port;
        }
        // A context that printed nothing leaves nothing behind.
        EXPECT_EQ(folder.files(), std::vector<std::string>{"OUT"}) << c.port;
        EXPECT_TRUE(fs::is_empty(folder.path() / "OUT")) << c.port;
    }
}

TEST(PrinterCreationTest, APortThatCannotBeCreatedFailsTheCreation) {
    PrintFolder folder("create@1=EACCES");
    EXPECT_EQ(CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF"), nullptr);
    EXPECT_NE(CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF"), nullptr); // the fault was for one use
}

// Prints one empty page to `port`; false when there was no context or the job failed.
bool PrintEmptyPage(std::string_view port) {
    auto dc = CreatePrinterDC("PDF", "Tallyjar PDF", port);
    return dc && dc->startDocument("Tallyjar") > 0 && dc->newFrame() > 0 && dc->endDocument() > 0;
}

// The program's data file and its backup are never a port, whatever the name or link that leads there;
// a link at the port's own name or at the spool name an earlier version used is never written through.
TEST(PrinterCreationTest, NeverWritesOverTheProgramsDataFiles) {
    PrintFolder folder;
    WriteText(folder.path() / "KIDSDATA.TJR", "family data");
    WriteText(folder.path() / "KIDSDATA.BAK", "older family data");
    WriteText(folder.path() / "OTHER.TXT", "other");
    ProtectDataFile("KIDSDATA.TJR", "KIDSDATA.BAK");
    fs::create_symlink("KIDSDATA.TJR", folder.path() / "LINK.PDF");
    fs::create_hard_link(folder.path() / "KIDSDATA.BAK", folder.path() / "HARD.PDF");
    for (const char* port : {"KIDSDATA.TJR", "kidsdata.bak", "LINK.PDF", "HARD.PDF"})
        EXPECT_EQ(CreatePrinterDC("PDF", "Tallyjar PDF", port), nullptr) << port;
    fs::create_symlink("KIDSDATA.TJR", folder.path() / "TALLYJAR.PDF~");
    fs::create_symlink("OTHER.TXT", folder.path() / "OTHER.PDF");
    EXPECT_TRUE(PrintEmptyPage("TALLYJAR.PDF"));
    EXPECT_TRUE(PrintEmptyPage("OTHER.PDF"));
    EXPECT_EQ(ReadText(folder.path() / "KIDSDATA.TJR"), "family data");
    EXPECT_EQ(ReadText(folder.path() / "KIDSDATA.BAK"), "older family data");
    EXPECT_EQ(ReadText(folder.path() / "OTHER.TXT"), "other");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "TALLYJAR.PDF~"));
    EXPECT_FALSE(fs::is_symlink(folder.path() / "OTHER.PDF")); // the link replaced by the PDF
    EXPECT_TRUE(ReadText(folder.path() / "OTHER.PDF").starts_with("%PDF"));
    EXPECT_TRUE(ReadText(folder.path() / "TALLYJAR.PDF").starts_with("%PDF"));
}

// A data file that is a link to the family's real file: the backup protected is the one beside the
// real file, where the save keeps it.
TEST(PrinterCreationTest, TheBackupBesideALinkedDataFilesRealFileIsProtected) {
    PrintFolder folder;
    fs::create_directory(folder.path() / "REAL");
    WriteText(folder.path() / "REAL" / "FAMILY.TJR", "family data");
    WriteText(folder.path() / "REAL" / "kidsdata.bak", "older family data");
    fs::create_symlink("REAL/FAMILY.TJR", folder.path() / "KIDSDATA.TJR");
    ProtectDataFile("KIDSDATA.TJR", "KIDSDATA.BAK");
    EXPECT_EQ(CreatePrinterDC("PDF", "Tallyjar PDF", "REAL\\FAMILY.TJR"), nullptr);
    EXPECT_EQ(CreatePrinterDC("PDF", "Tallyjar PDF", "REAL\\KIDSDATA.BAK"), nullptr);
    EXPECT_TRUE(PrintEmptyPage("KIDSDATA.BAK")); // no backup of the family's lies here
}

// Letter at 300 pixels per inch less a quarter inch all round; the font fills one of 80 columns a character.
TEST(PrinterPageTest, PageIsLetterAndTheFontFillsOneColumnACharacter) {
    PrintFolder folder;
    auto dc = CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF");
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->deviceCaps(PrinterCap::PrintableWidth), 2400);
    EXPECT_EQ(dc->deviceCaps(PrinterCap::PrintableHeight), 3150);
    EXPECT_EQ(dc->deviceCaps(PrinterCap::PixelsPerInch), 300);

    const int column = dc->deviceCaps(PrinterCap::PrintableWidth) / 80;
    for (const StockFont font : {StockFont::System, StockFont::SystemFixed}) {
        dc->selectFont(font);
        const TextMetrics m = dc->textMetrics();
        EXPECT_EQ(m.aveCharWidth, column);
        EXPECT_EQ(m.maxCharWidth, column);
        EXPECT_EQ(m.height, m.ascent + m.descent);
        EXPECT_GT(m.height, column);
        EXPECT_EQ(dc->textExtent(std::string(80, 'W')).width, 2400);
        EXPECT_EQ(dc->textExtent("iiii"), dc->textExtent("MMMM"));
        EXPECT_EQ(dc->textExtent("\x80 \xe9").width, 3 * column); // the euro sign and an accented letter
    }
}

class PrintedPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HavePoppler()) << "these tests read the PDF back with poppler-utils (pdftotext, pdfinfo, "
                                      "pdftoppm): install it (scripts/install-deps does)";
    }

    // Prints two pages the way a report does: texts on a grid of 30 x 47 pixels, a filled box and lines.
    void printReport() {
        auto dc = CreatePrinterDC("PDF", "Tallyjar PDF", "TALLYJAR.PDF");
        ASSERT_NE(dc, nullptr);
        int abortCalls = 0;
        EXPECT_GT(dc->setAbortProcedure([&abortCalls] { return ++abortCalls > 0; }), 0);
        ASSERT_GT(dc->startDocument("Tallyjar"), 0);
        dc->setTextAlign(TextAlign::Center);
        dc->textOut(40 * 30, 4 * 47, "Savings");
        dc->setTextAlign(TextAlign::Right);
        dc->textOut(72 * 30, 6 * 47, "Right");
        dc->setTextAlign(TextAlign::Left);
        dc->textOut(8 * 30, 29 * 47, "01/05/96 1,234.56");
        dc->textOut(10 * 30, 50 * 47,
                    "Caf\xe9 bike  \x80"
                    "5");
        dc->fillRect({600, 600, 1200, 900}, stock::BlackBrush);
        dc->moveTo(0, 1500);
        dc->lineTo(2400, 1500);
        dc->selectBrush(stock::HollowBrush);
        dc->rectangle(300, 1800, 2100, 2400);
        ASSERT_GT(dc->newFrame(), 0);
        EXPECT_GT(abortCalls, 0);                              // asked while the page was produced
        EXPECT_EQ(folder.files(), std::vector<std::string>{}); // no PDF before the end, only a hidden spool
        dc->textOut(0, 0, "Second page");
        ASSERT_GT(dc->newFrame(), 0);
        ASSERT_GT(dc->endDocument(), 0);
    }

    const Word* find(const std::vector<Word>& words, const std::string& text) {
        for (const Word& w : words) {
            if (w.text == text) return &w;
        }
        ADD_FAILURE() << "no word " << text << " in the PDF";
        return nullptr;
    }

    PrintFolder folder;
    fs::path pdf() const { return folder.path() / "TALLYJAR.PDF"; }
};

TEST_F(PrintedPdfTest, HoldsEachPageWithItsTitle) {
    printReport();
    EXPECT_EQ(folder.files(), std::vector<std::string>{"TALLYJAR.PDF"});
    EXPECT_EQ(Info(pdf(), "Pages"), "2");
    EXPECT_EQ(Info(pdf(), "Title"), "Tallyjar");
    EXPECT_EQ(Info(pdf(), "Page size"), "612 x 792 pts (letter)");
}

TEST_F(PrintedPdfTest, TextReadsBackWhereItWasPrinted) {
    printReport();
    const std::vector<Word> words = Words(pdf());
    const double column = 30 * PointsPerPixel;
    if (const Word* w = find(words, "Savings")) { // centred on column 40
        EXPECT_NEAR(w->xMin, PagePoints(40 * 30) - 3.5 * column, 0.5);
        EXPECT_NEAR(w->xMax, PagePoints(40 * 30) + 3.5 * column, 0.5);
    }
    if (const Word* w = find(words, "Right")) {
        EXPECT_NEAR(w->xMax, PagePoints(72 * 30), 0.5);
    }
    if (const Word* w = find(words, "01/05/96")) {
        EXPECT_NEAR(w->xMin, PagePoints(8 * 30), 0.5);
    }
    if (const Word* w = find(words, "1,234.56")) {
        EXPECT_NEAR(w->xMin, PagePoints(17 * 30), 0.5);
    }
    if (const Word* w = find(words, "Café")) {
        EXPECT_NEAR(w->xMin, PagePoints(10 * 30), 0.5);
        EXPECT_NEAR(w->xMax - w->xMin, 4 * column, 0.5);
    }
    find(words, "€5");
    find(words, "Second");
    const Word* title = find(words, "Savings");
    const Word* table = find(words, "01/05/96");
    if (title && table) {
        // Lines 4 and 29 of the grid: the text's top lies within its line.
        EXPECT_GT(title->yMin, PagePoints(4 * 47) - 1);
        EXPECT_LT(title->yMin, PagePoints(5 * 47));
        EXPECT_GT(table->yMin, PagePoints(29 * 47) - 1);
        EXPECT_LT(table->yMin, PagePoints(30 * 47));
    }
}

TEST_F(PrintedPdfTest, ShapesLandAtTheirDevicePixels) {
    printReport();
    // At 100 dots per inch a page pixel is 3 device pixels; the printable area starts 25 page pixels in.
    const GrayPage page = Render(pdf(), 100);
    ASSERT_EQ(page.width, 850);
    ASSERT_EQ(page.height, 1100);
    auto pagePixel = [](int device) { return (75 + device) / 3; };
    EXPECT_LT(page.at(pagePixel(900), pagePixel(750)), 64);        // inside the filled box
    EXPECT_GT(page.at(pagePixel(600) - 2, pagePixel(750)), 192);   // left of it
    EXPECT_GT(page.at(pagePixel(1200) + 2, pagePixel(750)), 192);  // right of it
    EXPECT_GT(page.at(pagePixel(900), pagePixel(600) - 2), 192);   // above it
    EXPECT_GT(page.at(pagePixel(900), pagePixel(900) + 2), 192);   // below it
    EXPECT_LT(page.at(pagePixel(1200), pagePixel(1500)), 240);     // the line across the page
    EXPECT_GT(page.at(pagePixel(1200), pagePixel(1500) + 3), 250); // nothing below it
    EXPECT_LT(page.at(pagePixel(300), pagePixel(2100)), 240);      // the rectangle's left side
    EXPECT_GT(page.at(pagePixel(1200), pagePixel(2100)), 250);     // its hollow inside
}

} // namespace
} // namespace plat::print::test
