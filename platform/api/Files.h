// Files, folders and drives, with the classic DOS error codes.
//
// Programs name files by DOS paths: "KIDSDATA.TJR" or "SUB\NAME.EXT" relative to the current folder,
// "\SUB\NAME" from the root of the current drive, "C:\TJR\TJR.EXE" on a drive. Drive letters stand for
// host folders set in the profile's [drives] section; C: defaults to a folder under the platform's home.
// A program started in a folder outside every mapped drive sees that folder as drive A:.
//
// A DOS path never reaches outside its drive: "." and ".." parts, empty parts and characters that DOS
// names cannot hold (controls and DEL, space, " * + , / : ; < = > ? [ ] |) are refused as
// PathNotFound, and so is a path that a host symbolic link would lead out of its drive's folder (the
// data file's calls below excepted). "X:\"
// and "X:" name the root of drive X; "X:NAME" is NAME in the current folder when X is the current
// drive, else in X's root. Names match the host's files without regard to the case of A..Z, so
// KIDSDATA.TJR and kidsdata.tjr are the same file; a new file takes the name as written.
//
// Names passed in are Windows-1252; the current folder comes back in the OEM set (code page 437), as
// DOS reported it (OemToWindows converts it).
#pragma once

#include "platform/api/System.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plat {

// The classic DOS error codes; None is success.
enum class FileError : int {
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3, // also every refused DOS path and a drive that is not mapped
    TooManyOpenFiles = 4,
    AccessDenied = 5, // refused by the host, a folder opened as a file, a folder that already exists
    InvalidHandle = 6,
    NotEnoughMemory = 8,
    InvalidDrive = 15,
    NotSameDevice = 17, // a replacement on another file system than the file it replaces
    WriteFault = 29,
    ReadFault = 30,
    GeneralFailure = 31,
    DiskFull = 39, // a copy that ran out of room (a plain write reports a short count instead)
};

// A read or write: how many bytes it moved, and its error when the call failed.
struct FileTransfer {
    std::size_t count = 0;
    FileError error = FileError::None;
};

struct FileOpening;
namespace sys {
struct FileAccess;
}

// An open file. Closing reports its own error, so close explicitly; the destructor closes a file still
// open and drops the error.
class File {
public:
    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    bool isOpen() const { return descriptor_ >= 0; }

    // Reads up to buffer.size() bytes; fewer only at the end of the file.
    FileTransfer read(std::span<std::byte> buffer);
    // Writes all of data, or fewer bytes (without an error) when the disk is full. Writing no bytes
    // ends the file at the current position, as DOS did.
    FileTransfer write(std::span<const std::byte> data);
    // Ends the file at the current position.
    FileError truncate();
    // Puts the file's data and its folder's entry on the disk.
    FileError flush();
    // The descriptor is released even when closing reports an error.
    FileError close();

private:
    friend struct sys::FileAccess; // the platform's calls that open host files
    File(int descriptor, std::string hostFolder, bool writing);

    int descriptor_ = -1;
    std::string hostFolder_; // for flushing the folder's entry
    bool writing_ = false;
};

// The outcome of opening: the file, open when error is None.
struct FileOpening {
    File file;
    FileError error = FileError::None;
};

FileOpening OpenForReading(std::string_view name);
// Creates the file, or empties it when it exists, for writing.
FileOpening CreateForWriting(std::string_view name);

// Puts `replacement` in place of `target` in one atomic step (the target need not exist) and flushes the
// folder, so that a crash leaves either the old file or the new one. On failure `target` is untouched.
FileError ReplaceFileAtomically(std::string_view replacement, std::string_view target);
FileError RemoveFile(std::string_view name);
// Copies `from` to `to` (made anew or replaced whole, with the permissions of `from`) and flushes it;
// a failed copy leaves `to` as it was.
FileError CopyWholeFile(std::string_view from, std::string_view to);

// The program's data file. Its user may make it a symbolic link to the family's real file in another
// folder: these two calls follow a link in the last part of the name wherever it leads (the one way
// out of a drive), so that the real file is read and replaced and the link stays a link.
FileOpening OpenDataFileForReading(std::string_view name);

// Where a save stopped: Done when the new data is in place.
enum class SaveStage {
    Done,
    Create,
    Write,
    Finish,
    Replace
};

struct DataFileSave {
    SaveStage failed = SaveStage::Done;
    FileError error = FileError::None; // a short write (a full disk) is DiskFull
    bool backupFailed = false;         // the data was saved, but the backup asked for was not made
};

// Replaces the data file `name` with `data` so that a crash leaves the old file or the new one, whole.
// The data goes to a new temporary file beside the real file (created under a name of its own, never
// through an existing name or link), takes the old file's permissions, and its owner and group where
// the process may set them, is flushed (Finish: truncate, flush, close) and renamed over the old file
// (Replace). The old file is kept as `backupName` (a name without folder) beside it, a copy with the
// same permissions, unless it is empty (the earlier backup then stays); a backup that cannot be made does not
// fail the save and is named in one line on standard error. An empty `backupName` keeps no backup: the old
// backup stays. Temporary files left in that folder by a run that was killed are removed first. The fault
// names are those of the steps: create, write, truncate, flush, close, copy (the backup), and replace
// (first the data file, then the backup).
DataFileSave SaveDataFile(std::string_view name, std::span<const std::byte> data,
                          std::string_view backupName);

// Dated copies: before the first saved change of each day the data file `name` is kept as it is then,
// as backups/<STEM>-YYYY-MM-DD<.EXT> (KIDSDATA-2026-12-16.TJR) in a folder beside the real file (the one
// a link names), unless that day's copy is there already. The folder is made when missing; a `backups`
// that is a link, or no folder, is not used. Each copy is written as the backup is (a temporary file of
// its own, the data file's permissions, flushed, renamed; the "copy" fault). Only the newest
// kKeptDatedCopies stay: pruning deletes only names of exactly that pattern. An empty file is not kept.
// A copy that cannot be made is named in one line on standard error and false is returned: the save
// goes on, and the next one tries again.
inline constexpr int kKeptDatedCopies = 30;
inline constexpr std::string_view kDatedCopiesFolder = "backups";
bool KeepDatedCopy(std::string_view name, CalendarDate day);

// True when the DOS names `a` and `b` lead to one file or folder: compared by identity (device and inode,
// after following links), never by name, since names match without regard to case and a hard link gives
// a file a second name. False when either is missing. A link in the last part may lead anywhere.
bool SameFile(std::string_view a, std::string_view b);
// The same for paths of the host's, for programs that take them on their command line.
bool SameHostFile(std::string_view a, std::string_view b);

// Names the program's data file and its backup (`backupName` beside the real file, where SaveDataFile
// keeps it): the printer's file port is never one of them. A backup not made yet is protected once it is.
void ProtectDataFile(std::string_view name, std::string_view backupName);

// The current folder as a DOS path in the OEM set ("C:\TJR", or "C:\" at the root); empty when the
// current folder lies outside every drive.
std::string CurrentFolder();
FileError ChangeFolder(std::string_view path);
// Creates the last level of `path`; its parent must exist. An existing folder gives AccessDenied.
FileError MakeFolder(std::string_view path);
// Whether a file can be created in the folder `path`: a file of a name of its own is created there and
// removed again ("create" fault).
FileError ProbeFolderForWriting(std::string_view path);

struct FreeSpace {
    std::uint64_t bytes = 0;
    FileError error = FileError::None; // InvalidDrive for a letter that is not mapped
};
FreeSpace FreeBytesOnDrive(char driveLetter);

// Joins a folder and a name with exactly one backslash between them: ("A:", "X") -> "A:\X",
// ("C:\", "X") -> "C:\X", ("C:\TJR", "X") -> "C:\TJR\X".
std::string JoinDosPath(std::string_view folder, std::string_view name);

} // namespace plat
