/*
 * Drives a transcript with sample events and compares the JSON lines it writes, character for
 * character. The string cases check quoting and conversion to UTF-8 alone; the event tests then
 * rely on the same escaping inside whole lines. Most transcripts write to an unnamed temporary
 * file that the test owns, rewinds and reads back, while the last test opens one by path and reads
 * it through a second stream.
 */
#include "platform/system/Transcript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace plat::sys {
namespace {

// Writing leaves the position at the end of the file, so it is rewound first. The character stays
// an int until it is compared with EOF; as a char, byte 0xFF could be taken for the end.
std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += char(c);
    return text;
}

TEST(JsonStringTest, EscapesAndConvertsToUtf8) {
    // The input has one byte per character and the output is UTF-8: byte 0x80 becomes the euro
    // sign, U+20AC. That literal is split after \x80 because a hex escape would also swallow the
    // digit 5.
    const struct {
        std::string cp1252;
        std::string json;
    } cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\TJR", R"("C:\\TJR")"},
        {"a\tb\r\nc", R"("a\tb\r\nc")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {std::string(1, '\0'), R"("\u0000")"},
        {"  two  blanks  ", R"("  two  blanks  ")"},
        {"\x80"
         "5 \x93"
         "ok\x94 caf\xE9",
         "\"\u20AC5 \u201Cok\u201D caf\u00E9\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonString(c.cp1252), c.json) << c.cp1252;
}

TEST(TranscriptTest, WritesOneObjectPerEvent) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        // The transcript ends with this block, yet the file is read and closed afterwards, so a
        // transcript made from a FILE* must leave it open.
        Transcript transcript(file);
        // The default button counts from 1, so 2 with OK and Cancel is written as "Cancel".
        transcript.box("Error", "Too \"big\"", BoxStyle{BoxButtons::OkCancel, BoxIcon::Stop, 2});
        transcript.box("Note", "Done", BoxStyle{BoxButtons::Ok, BoxIcon::None, 1});
        transcript.dialog("Deposit");
        transcript.close("Deposit");
        transcript.beep();
        transcript.clipboard("caf\xE9 \"3\"");
        transcript.helpTopic("TJR.HLP", 23);
        transcript.helpIndex("TJR.HLP");
        // Colours come out as two hex digits a channel: 255, 0, 16 gives #ff0010. A missing
        // background is written as null, and the blanks around the text stay.
        transcript.text("Tallyjar", 8, -2, Rgb(255, 0, 16), std::nullopt, " 12.50 ");
        transcript.text("Tallyjar", 0, 0, colors::Black, colors::LightGray, "x");
        transcript.fail(7, "expected \"OK\"");
        transcript.exit(125);
    }
    EXPECT_EQ(
        ReadAll(file),
        "{\"event\":\"box\",\"caption\":\"Error\",\"text\":\"Too \\\"big\\\"\",\"icon\":\"stop\","
        "\"buttons\":[\"OK\",\"Cancel\"],\"default\":\"Cancel\"}\n"
        "{\"event\":\"box\",\"caption\":\"Note\",\"text\":\"Done\",\"icon\":null,\"buttons\":[\"OK\"],"
        "\"default\":\"OK\"}\n"
        "{\"event\":\"dialog\",\"caption\":\"Deposit\"}\n"
        "{\"event\":\"close\",\"caption\":\"Deposit\"}\n"
        "{\"event\":\"beep\"}\n"
        "{\"event\":\"clipboard\",\"text\":\"caf\u00E9 \\\"3\\\"\"}\n"
        "{\"event\":\"help\",\"file\":\"TJR.HLP\",\"topic\":23}\n"
        "{\"event\":\"help\",\"file\":\"TJR.HLP\",\"index\":true}\n"
        "{\"event\":\"text\",\"window\":\"Tallyjar\",\"x\":8,\"y\":-2,\"fg\":\"#ff0010\",\"bg\":null,"
        "\"text\":\" 12.50 \"}\n"
        "{\"event\":\"text\",\"window\":\"Tallyjar\",\"x\":0,\"y\":0,\"fg\":\"#000000\",\"bg\":\"#c0c0c0\","
        "\"text\":\"x\"}\n"
        "{\"event\":\"fail\",\"line\":7,\"reason\":\"expected \\\"OK\\\"\"}\n"
        "{\"event\":\"exit\",\"code\":125}\n");
    std::fclose(file);
}

TEST(TranscriptTest, DialogErrorNamesTheTemplateAndItsItem) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    Transcript(file).dialogError("DEPOSIT", "Caf\xE9", 3, 201, "Edti", "no such window class");
    EXPECT_EQ(ReadAll(file),
              "{\"event\":\"dialogerror\",\"name\":\"DEPOSIT\",\"caption\":\"Caf\u00E9\",\"item\":3,"
              "\"id\":201,\"class\":\"Edti\",\"reason\":\"no such window class\"}\n");
    std::fclose(file);
}

TEST(TranscriptTest, OpensAFileByPathAndReportsOneItCannotWrite) {
    const auto path =
        std::filesystem::temp_directory_path() / ("tjr-transcript-" + std::to_string(::getpid()));
    {
        Result<Transcript> transcript = Transcript::open(path.string());
        ASSERT_TRUE(transcript) << transcript.error();
        transcript->beep(); // flushed at once, before the transcript closes
        std::ifstream in(path);
        std::stringstream content;
        content << in.rdbuf();
        EXPECT_EQ(content.str(), "{\"event\":\"beep\"}\n");
    }
    std::filesystem::remove(path);

    // A failed open must give an error that contains the path.
    const Result<Transcript> missing = Transcript::open("/nonexistent-folder/t.jsonl");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("/nonexistent-folder/t.jsonl"), std::string::npos);
}

} // namespace
} // namespace plat::sys
