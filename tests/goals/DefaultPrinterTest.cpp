// The default printer's profile entry read into its three texts: the cases that count as no printer, the
// spaces around the commas kept, the 30-character cut and the 80-character buffer.
#include "goals/DefaultPrinter.h"

#include "platform/tests/print/PrintFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tjr {
namespace {

TEST(DefaultPrinterTest, AnEntryGivesDeviceDriverAndPortOrNoPrinter) {
    const std::string long33 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567";
    const std::string thirty = long33.substr(0, 30);
    const std::string thirtyD(30, 'D');
    const struct {
        std::string entry;
        bool found;
        const char* device;
        const char* driver;
        std::string port;
    } cases[] = {
        {"Tallyjar PDF,PDF,TALLYJAR.PDF", true, "Tallyjar PDF", "PDF", "TALLYJAR.PDF"},
        {"", false, "", "", ""},
        {"    ", false, "", "", ""},
        {"Tallyjar PDF", false, "", "", ""},
        {"Tallyjar PDF,PDF", false, "", "", ""},
        {"Tallyjar PDF,PDF,", false, "", "", ""},
        {"Tallyjar PDF,PDF,   ", false, "", "", ""}, // the trailing spaces go first
        {"  Laser , PDF ,  OUT.PDF  ", true, "Laser ", " PDF ", "  OUT.PDF"},
        {",,X", true, "", "", "X"},
        {"A,B,C,D", true, "A", "B", "C,D"},
        {long33 + "," + long33 + ",LPT1:", true, thirty.c_str(), thirty.c_str(), "LPT1:"},
        {"A,B," + long33, true, "A", "B", thirty},
        // Only 79 characters fit the buffer beside its terminating zero: the port is what is left of them.
        {std::string(70, 'D') + ",PDF,TALLYJAR.PDF", true, thirtyD.c_str(), "PDF", "TALL"},
        {std::string(76, 'D') + ",PDF,TALLYJAR.PDF", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("entry \"" + c.entry + "\"");
        const std::optional<DefaultPrinter> printer = ReadPrinterEntry(c.entry);
        ASSERT_EQ(printer.has_value(), c.found);
        if (!printer) continue;
        EXPECT_EQ(printer->printerDevice, c.device);
        EXPECT_EQ(printer->printerDriver, c.driver);
        EXPECT_EQ(printer->printerPort, c.port);
    }
}

TEST(DefaultPrinterTest, FindDefaultPrinterReadsTheProfilesWindowsDevice) {
    plat::print::test::PrintFolder folder;
    ASSERT_TRUE(FindDefaultPrinter()); // the profile the platform writes when there is none
    EXPECT_EQ(defaultPrinter.printerDevice, "Tallyjar PDF");
    EXPECT_EQ(defaultPrinter.printerDriver, "PDF");
    EXPECT_EQ(defaultPrinter.printerPort, "TALLYJAR.PDF");

    std::ofstream(folder.path() / ".home" / "WIN.INI") << "[Windows]\ndevice=Office,PDF,C:\\OUT.PDF\n";
    ASSERT_TRUE(FindDefaultPrinter());
    EXPECT_EQ(defaultPrinter.printerDevice, "Office");
    EXPECT_EQ(defaultPrinter.printerPort, "C:\\OUT.PDF");

    std::ofstream(folder.path() / ".home" / "WIN.INI") << "[windows]\nload=\n";
    EXPECT_FALSE(FindDefaultPrinter());
    EXPECT_EQ(defaultPrinter.printerDevice, "Office"); // a search that finds none leaves the last one
}

} // namespace
} // namespace tjr
