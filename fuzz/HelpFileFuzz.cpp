// The help file parser, on a file's text in memory. A file that parses has topics whose links all
// lead to a topic of the file, placed among the topic's paragraphs.
#include "FuzzCheck.h"
#include "platform/desktop/HelpFile.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file =
        plat::desktop::ParseHelpFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!file) {
        fuzz::Require(!file.error().empty(), "a refused help file says why");
        return 0;
    }
    for (const plat::desktop::HelpTopic& topic : file->topics) {
        fuzz::Require(topic.context >= 0 && topic.context <= 65535, "a topic's context is 0..65535");
        fuzz::Require(file->find(topic.context) != nullptr, "every topic is found by its context");
        for (const plat::desktop::HelpLink& link : topic.links) {
            fuzz::Require(file->find(link.context) != nullptr, "a link leads to a topic of the file");
            fuzz::Require(link.position <= topic.paragraphs.size(), "a link stands among the paragraphs");
        }
    }
    return 0;
}
