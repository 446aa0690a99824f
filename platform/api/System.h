// System services: the date, what the host is, and the OEM character set.
#pragma once

#include <string>
#include <string_view>

namespace plat {

struct CalendarDate {
    int year = 0; // four digits
    int month = 0;
    int day = 0;
};

// Today's date: the host's local date, or the one the platform's settings fix for tests.
CalendarDate Today();

// What is true of the host, in the short form of the processor and mode flags: any x86 host (32 or
// 64 bits) counts as a 486-class processor and no other class flag is set; other processors set none.
// Every host runs programs in protected mode with paged virtual memory, so enhanced mode is on.
struct ProcessorInfo {
    bool cpu286 = false;
    bool cpu386 = false;
    bool cpu486 = false;
    bool standardMode = false;
    bool enhancedMode = false;
    std::string family; // "x86-64", "x86", "arm64", ... or the host's own machine name
};
ProcessorInfo HostProcessorInfo();

// Between the OEM set (code page 437, the DOS character set) and Windows-1252. Bytes below 0x80 stay;
// a character the other set lacks becomes '?'.
std::string OemToWindows(std::string_view text);
std::string WindowsToOem(std::string_view text);

// Windows-1252 text as the host's files and terminals take it: UTF-8.
std::string WindowsToUtf8(std::string_view text);

} // namespace plat
