// The transcript of a headless run: one JSON object a line, each with an "event" field, flushed at once
// so that it is complete however the run ends. Every string handed in is Windows-1252, as program texts
// are; the transcript itself is UTF-8.
//
//   {"event":"box","caption":"Error","text":"...","icon":"stop","buttons":["OK","Cancel"],"default":"Cancel"}
//   {"event":"dialog","caption":"Deposit"}          {"event":"close","caption":"Deposit"}
//   {"event":"beep"}                                {"event":"exit","code":0}
//   {"event":"move","window":"Deposit","x":120,"y":96}
//   {"event":"clipboard","text":"12.50"}
//   {"event":"help","file":"TJR.HLP","topic":23}    {"event":"help","file":"TJR.HLP","index":true}
//   {"event":"text","window":"Tallyjar","x":8,"y":40,"fg":"#000000","bg":null,"text":" 12.50"}
//   {"event":"fail","line":7,"reason":"..."}
//   {"event":"idle"}                                (the real window: all drawn, waiting for input)
//   {"event":"dialogerror","name":"DEPOSIT","caption":"Deposit","item":3,"id":201,"class":"Edti",
//    "reason":"no such window class"}
#pragma once

#include "platform/api/Color.h"
#include "platform/api/MessageBox.h"
#include "platform/system/Result.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat::sys {

// A JSON string literal, quotes included, of a Windows-1252 text.
std::string JsonString(std::string_view cp1252);

class Transcript {
public:
    // Writes to a stream the caller owns (standard error by default).
    explicit Transcript(std::FILE* out = stderr) : out_(out) {}
    // Creates or empties the file at path and writes to it.
    static Result<Transcript> open(const std::string& path);

    void box(std::string_view caption, std::string_view text, const BoxStyle& style);
    void dialog(std::string_view caption);
    // A dialog that did not open because item `item` of its template could not be made.
    void dialogError(std::string_view name, std::string_view caption, int item, int id,
                     std::string_view className, std::string_view reason);
    void close(std::string_view caption);
    // The user moved a top-level window; x and y are its new top-left corner on the screen.
    void move(std::string_view window, int x, int y);
    void beep();
    // The program put text on the clipboard.
    void clipboard(std::string_view text);
    void helpTopic(std::string_view file, int topic);
    void helpIndex(std::string_view file);
    // One text drawing call; a colour is empty where nothing is painted (a transparent background).
    void text(std::string_view window, int x, int y, std::optional<Color> fg, std::optional<Color> bg,
              std::string_view text);
    void exit(int code);
    // The real window has shown everything and waits for input: a driver of the window may look now.
    void idle();
    void fail(int line, std::string_view reason);

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    void write(const std::string& fields);

    std::unique_ptr<std::FILE, FileCloser> owned_;
    std::FILE* out_ = nullptr;
};

} // namespace plat::sys
