// The platform's reading of DOS path text (the text alone, nothing is looked up on a disk). A path
// read has name parts DOS can hold, and a rooted one reads back the same from its formatted text.
#include "FuzzCheck.h"
#include "platform/system/DosPath.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plat::sys;
    const auto path = ParseDosPath(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!path) return 0;
    fuzz::Require(path->drive == 0 || (path->drive >= 'A' && path->drive <= 'Z'), "a drive is A to Z");
    for (const std::string& part : path->parts)
        fuzz::Require(IsDosNamePart(part), "every part is a name DOS can hold");
    if (path->rooted && path->drive != 0)
        fuzz::Require(ParseDosPath(FormatDosPath(path->drive, path->parts)) == path,
                      "a rooted path reads back from its formatted text");
    return 0;
}
