/*
 * Picks one fixed sentence for a file error code, naming the file only where the message is about
 * that file; a code without a case of its own gets the write-error text.
 */
#include "store/FileErrorText.h"

#include "store/DataFileIo.h"

namespace tjr {

std::string FileErrorText(int code, std::string_view fileName) {
    const std::string name(fileName);
    switch (code) {
    case fileerror::kFileNotFound:
        return "Cannot find file " + name + ".";
    case fileerror::kTooManyOpenFiles:
        return "Out of file handles.";
    case fileerror::kReadFault:
        return "Disk error while reading file " + name + ".";
    case fileerror::kDiskFull:
        return "Disk is full.";
    default:
        return "Disk error while writing file " + name + ".";
    }
}

} // namespace tjr
