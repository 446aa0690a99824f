/*
 * Writes a log of events as JSON, one object to a line. Each event method joins its quoted event
 * name and its fields into one string and hands it to write, which adds the braces and the
 * newline. Text passes through JsonString on the way, while numbers and fixed words go in as they
 * are.
 */
#include "platform/system/Transcript.h"

#include "platform/system/Cp1252.h"

#include <cerrno>
#include <cstring>

namespace plat::sys {

namespace {

// The quotes are part of the result, since null must stand without them: 255, 0, 128 gives
// "#ff0080".
std::string JsonColor(std::optional<Color> color) {
    if (!color) return "null";
    char hex[16];
    std::snprintf(hex, sizeof hex, "\"#%02x%02x%02x\"", color->r, color->g, color->b);
    return hex;
}

std::string JsonIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Stop:
        return "\"stop\"";
    case BoxIcon::Question:
        return "\"question\"";
    case BoxIcon::Information:
        return "\"information\"";
    case BoxIcon::None:
        break;
    }
    return "null";
}

// A field: "name":value, the value already in JSON.
std::string Field(std::string_view name, const std::string& json) {
    // The leading comma means a field must follow something; the event name that starts each line
    // provides that.
    return ",\"" + std::string(name) + "\":" + json;
}

} // namespace

// Converts first and escapes after, so the escapes see UTF-8. Bytes from 0x80 up belong to
// multi-byte characters and pass through unchanged.
std::string JsonString(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    std::string out = "\"";
    for (char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

Result<Transcript> Transcript::open(const std::string& path) {
    // Mode "w" empties a file that already exists.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return Error{"TJR_TRANSCRIPT=" + path + ": cannot write it: " + std::strerror(errno)};
    Transcript transcript(file);
    // The constructor's pointer serves for writing; owned_ additionally takes charge of the file
    // opened here.
    transcript.owned_.reset(file);
    return transcript;
}

// `fields` must begin with the event name as JSON, since it lands right after "event":. The beep
// event comes out as {"event":"beep"}.
void Transcript::write(const std::string& fields) {
    std::fputs(("{\"event\":" + fields + "}\n").c_str(), out_);
    // Flushed at each event, so the lines written so far survive if the process ends abruptly.
    std::fflush(out_);
}

void Transcript::box(std::string_view caption, std::string_view text, const BoxStyle& style) {
    const bool okCancel = style.buttons == BoxButtons::OkCancel;
    // Button 2 counts only when there is a Cancel button; a box with OK alone reports OK whatever
    // defaultButton says.
    const bool cancelIsDefault = okCancel && style.defaultButton == 2;
    write("\"box\"" + Field("caption", JsonString(caption)) + Field("text", JsonString(text)) +
          Field("icon", JsonIcon(style.icon)) +
          Field("buttons", okCancel ? "[\"OK\",\"Cancel\"]" : "[\"OK\"]") +
          Field("default", cancelIsDefault ? "\"Cancel\"" : "\"OK\""));
}

void Transcript::dialog(std::string_view caption) {
    write("\"dialog\"" + Field("caption", JsonString(caption)));
}

void Transcript::dialogError(std::string_view name, std::string_view caption, int item, int id,
                             std::string_view className, std::string_view reason) {
    write("\"dialogerror\"" + Field("name", JsonString(name)) + Field("caption", JsonString(caption)) +
          Field("item", std::to_string(item)) + Field("id", std::to_string(id)) +
          Field("class", JsonString(className)) + Field("reason", JsonString(reason)));
}

void Transcript::close(std::string_view caption) {
    write("\"close\"" + Field("caption", JsonString(caption)));
}

void Transcript::move(std::string_view window, int x, int y) {
    write("\"move\"" + Field("window", JsonString(window)) + Field("x", std::to_string(x)) +
          Field("y", std::to_string(y)));
}

void Transcript::beep() {
    write("\"beep\"");
}

void Transcript::clipboard(std::string_view text) {
    write("\"clipboard\"" + Field("text", JsonString(text)));
}

void Transcript::helpTopic(std::string_view file, int topic) {
    write("\"help\"" + Field("file", JsonString(file)) + Field("topic", std::to_string(topic)));
}

// Shares the event name "help" with helpTopic; a reader tells them apart by "index" in place of
// "topic".
void Transcript::helpIndex(std::string_view file) {
    write("\"help\"" + Field("file", JsonString(file)) + Field("index", "true"));
}

// A colour that is not given is still written, as null, so each text event has the same fields.
void Transcript::text(std::string_view window, int x, int y, std::optional<Color> fg, std::optional<Color> bg,
                      std::string_view text) {
    write("\"text\"" + Field("window", JsonString(window)) + Field("x", std::to_string(x)) +
          Field("y", std::to_string(y)) + Field("fg", JsonColor(fg)) + Field("bg", JsonColor(bg)) +
          Field("text", JsonString(text)));
}

void Transcript::idle() {
    write("\"idle\"");
}

void Transcript::exit(int code) {
    write("\"exit\"" + Field("code", std::to_string(code)));
}

// The reason is converted like other text, so it must be in cp1252; UTF-8 passed here would be
// encoded twice.
void Transcript::fail(int line, std::string_view reason) {
    write("\"fail\"" + Field("line", std::to_string(line)) + Field("reason", JsonString(reason)));
}

} // namespace plat::sys
