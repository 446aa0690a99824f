/*
 * Checks opening, reading, writing and closing single files, and how host errors turn into
 * FileError codes. OpenForReading and CreateForWriting return a code together with a file object,
 * which is used only after the code has been tested. Reads and writes return a count and a code,
 * because a transfer can be short without being an error. Planned faults stand in for host
 * failures that are hard to produce, and their uses are counted from the start of the services.
 */
#include "ServicesFixture.h"

#include "platform/api/Files.h"

namespace plat::sys::test {
namespace {

using FilesTest = ServicesTest;

// A view of the string's own bytes: reading fills at most its present length, so the string is
// sized beforehand and must outlive the view.
std::span<std::byte> Buffer(std::string& text) {
    return std::as_writable_bytes(std::span(text.data(), text.size()));
}

TEST_F(FilesTest, MissingFileIsFileNotFoundAndMissingFolderIsPathNotFound) {
    startServices();
    EXPECT_EQ(OpenForReading("KIDSDATA.TJR").error, FileError::FileNotFound);
    EXPECT_EQ(OpenForReading("C:\\NONE\\KIDSDATA.TJR").error, FileError::PathNotFound);
    EXPECT_EQ(CreateForWriting("C:\\NONE\\KIDSDATA.TJR").error, FileError::PathNotFound);
    EXPECT_EQ(OpenForReading("Q:\\KIDSDATA.TJR").error, FileError::PathNotFound); // no drive Q:
    WriteText(start / "PLAIN", "x");
    // PLAIN is a file, so going through it as a folder counts as a bad path, not as a missing
    // file.
    EXPECT_EQ(OpenForReading("PLAIN\\KIDSDATA.TJR").error, FileError::PathNotFound); // a file as folder
    fs::create_directories(start / "SUB");
    EXPECT_EQ(OpenForReading("SUB").error, FileError::AccessDenied);
    EXPECT_EQ(CreateForWriting("SUB").error, FileError::AccessDenied);
}

TEST_F(FilesTest, ReadsUpToTheBufferAndFewerAtTheEnd) {
    startServices();
    WriteText(start / "DATA", "0123456789");
    FileOpening opened = OpenForReading("DATA");
    ASSERT_EQ(opened.error, FileError::None);
    // Of ten bytes the first read takes 4. The second has room for 20 but gets the remaining 6
    // without an error, and the third gets 0, which is how the end shows.
    std::string first(4, '-'), rest(20, '-');
    EXPECT_EQ(opened.file.read(Buffer(first)).count, 4u);
    EXPECT_EQ(first, "0123");
    const FileTransfer end = opened.file.read(Buffer(rest));
    EXPECT_EQ(end.count, 6u);
    EXPECT_EQ(end.error, FileError::None);
    EXPECT_EQ(rest.substr(0, 6), "456789");
    EXPECT_EQ(opened.file.read(Buffer(rest)).count, 0u);
    EXPECT_EQ(opened.file.close(), FileError::None);
    // Closing gives up the handle, so a second close or a later read is reported instead of
    // reaching the host.
    EXPECT_EQ(opened.file.close(), FileError::InvalidHandle);
    EXPECT_EQ(opened.file.read(Buffer(rest)).error, FileError::InvalidHandle);
}

TEST_F(FilesTest, CreateEmptiesAnExistingFileAndTruncateEndsItWhereItStands) {
    startServices();
    WriteText(start / "DATA", "an older and much longer content");
    FileOpening created = CreateForWriting("data");
    ASSERT_EQ(created.error, FileError::None);
    // The old content is gone as soon as the file is created, before anything is written.
    EXPECT_EQ(ReadText(start / "DATA"), "");
    EXPECT_EQ(created.file.write(BytesOf("new")).count, 3u);
    // The position is 3 after writing "new", so cutting there keeps those three bytes.
    EXPECT_EQ(created.file.truncate(), FileError::None);
    EXPECT_EQ(created.file.flush(), FileError::None);
    EXPECT_EQ(created.file.close(), FileError::None);
    EXPECT_EQ(ReadText(start / "DATA"), "new");
}

// Writing no bytes ends the file at the current position, as the copy loop of an installer expects.
TEST_F(FilesTest, WritingNoBytesEndsTheFile) {
    startServices();
    WriteText(start / "DATA", "0123456789");
    FileOpening opened = OpenForReading("DATA");
    ASSERT_EQ(opened.error, FileError::None);
    std::string some(4, '-');
    opened.file.read(Buffer(some));
    // A file open for reading cannot be cut.
    EXPECT_EQ(opened.file.write({}).error, FileError::AccessDenied);
    opened.file.close();

    FileOpening created = CreateForWriting("DATA");
    ASSERT_EQ(created.error, FileError::None);
    created.file.write(BytesOf("abc"));
    // The position is at the end already, so this write cuts nothing; it must be accepted and
    // leave "abc" whole.
    EXPECT_EQ(created.file.write({}).error, FileError::None);
    EXPECT_EQ(created.file.close(), FileError::None);
    EXPECT_EQ(ReadText(start / "DATA"), "abc");
}

TEST_F(FilesTest, FullDiskGivesAShortWriteNotAnError) {
    // The second write finds the disk full. It reports 0 bytes and no error, so a caller notices
    // only by comparing the count with what it asked for.
    startServices("write@2=ENOSPC");
    FileOpening created = CreateForWriting("DATA");
    ASSERT_EQ(created.error, FileError::None);
    const FileTransfer first = created.file.write(BytesOf("12345"));
    EXPECT_EQ(first.count, 5u);
    EXPECT_EQ(first.error, FileError::None);
    const FileTransfer second = created.file.write(BytesOf("67890"));
    EXPECT_EQ(second.count, 0u);
    EXPECT_EQ(second.error, FileError::None);
    EXPECT_EQ(created.file.close(), FileError::None);
    EXPECT_EQ(ReadText(start / "DATA"), "12345");
}

// A fault list and the code that the opening it strikes must return.
struct FaultCase {
    const char* faults;
    FileError expected;
};

// Opening and creating, each failing as the plan says.
TEST_F(FilesTest, OpeningFailuresCarryTheirCodes) {
    // The same host error can mean different things: ENOENT is a missing file when opening but a
    // missing folder when creating, since creating makes the file itself. EIO likewise becomes
    // ReadFault or WriteFault.
    const FaultCase cases[] = {
        {"open=ENOENT", FileError::FileNotFound},     {"open=ENOTDIR", FileError::PathNotFound},
        {"open=EMFILE", FileError::TooManyOpenFiles}, {"open=ENFILE", FileError::TooManyOpenFiles},
        {"open=EACCES", FileError::AccessDenied},     {"open", FileError::ReadFault},
        {"create=ENOENT", FileError::PathNotFound},   {"create=EMFILE", FileError::TooManyOpenFiles},
        {"create=EROFS", FileError::AccessDenied},    {"create=ENOSPC", FileError::DiskFull},
        {"create=EIO", FileError::WriteFault},
    };
    WriteText(start / "DATA", "kept");
    for (const FaultCase& c : cases) {
        // Starting again for each case brings in its own plan, so no fault of the case before is
        // left.
        startServices(c.faults);
        // The case's own text tells which call to make, so a new row must begin with "create" to
        // test creating.
        const bool creating = std::string_view(c.faults).starts_with("create");
        FileOpening opening = creating ? CreateForWriting("DATA") : OpenForReading("DATA");
        EXPECT_EQ(opening.error, c.expected) << c.faults;
        EXPECT_FALSE(opening.file.isOpen()) << c.faults;
        // A failed create must not have emptied the file, so the old content is checked after each
        // case.
        EXPECT_EQ(ReadText(start / "DATA"), "kept") << c.faults;
    }
}

// Each call on an open file, failing as the plan says; only that use fails.
TEST_F(FilesTest, CallsOnAnOpenFileFailWithTheirCodes) {
    // The full disk differs by call: flush reports ENOSPC as DiskFull, while a write reports it as
    // a short count.
    const struct {
        const char* faults;
        const char* call;
        FileError expected;
    } cases[] = {
        {"write@1=EIO", "write", FileError::WriteFault},
        {"write=EBADF", "write", FileError::InvalidHandle},
        {"truncate=EIO", "truncate", FileError::WriteFault},
        {"flush=EIO", "flush", FileError::WriteFault},
        {"flush=ENOSPC", "flush", FileError::DiskFull},
        {"close=EIO", "close", FileError::WriteFault},
    };
    for (const auto& c : cases) {
        startServices(c.faults);
        FileOpening created = CreateForWriting("DATA");
        ASSERT_EQ(created.error, FileError::None) << c.faults;
        const std::string_view call = c.call;
        FileError error = FileError::None;
        if (call == "write") error = created.file.write(BytesOf("abc")).error;
        if (call == "truncate") error = created.file.truncate();
        if (call == "flush") error = created.file.flush();
        if (call == "close") error = created.file.close();
        EXPECT_EQ(error, c.expected) << c.faults;
        // After a failed write, truncate or flush the file is still open and closes normally. In
        // the close case it has been closed already, and a second close would give InvalidHandle.
        if (call != "close") {
            EXPECT_EQ(created.file.close(), FileError::None) << c.faults;
        }
        // This holds for the failed close too: the handle is given up whatever the host answered.
        EXPECT_FALSE(created.file.isOpen()) << c.faults;
    }
}

TEST_F(FilesTest, ReadAndCloseFailuresOfAReadingFile) {
    WriteText(start / "DATA", "0123456789");
    startServices("read@2=EIO,close=EIO");
    FileOpening opened = OpenForReading("DATA");
    ASSERT_EQ(opened.error, FileError::None);
    std::string buffer(3, '-');
    EXPECT_EQ(opened.file.read(Buffer(buffer)).error, FileError::None);
    EXPECT_EQ(opened.file.read(Buffer(buffer)).error, FileError::ReadFault);
    EXPECT_EQ(opened.file.read(Buffer(buffer)).error, FileError::None);
    // The failed read did not move the position: the first read took "012", and the third carries
    // on with "345".
    EXPECT_EQ(buffer, "345");
    // The same EIO on close is a ReadFault here because the file was opened for reading; for a
    // created file it is a WriteFault.
    EXPECT_EQ(opened.file.close(), FileError::ReadFault);
    EXPECT_FALSE(opened.file.isOpen()); // released all the same
}

// A refused name never reaches the host, so it does not use up the fault meant for a real call.
TEST_F(FilesTest, RefusedNamesDoNotCountAsUses) {
    WriteText(start / "DATA", "x");
    // Only the first real open fails. Had the refused name been counted, the second call would
    // have succeeded.
    startServices("open@1=EMFILE");
    EXPECT_EQ(OpenForReading("..\\DATA").error, FileError::PathNotFound);
    EXPECT_EQ(OpenForReading("DATA").error, FileError::TooManyOpenFiles);
    EXPECT_EQ(OpenForReading("DATA").error, FileError::None);
}

} // namespace
} // namespace plat::sys::test
