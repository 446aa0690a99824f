// What the printer tests share: a scratch folder that is the current folder (drive A:) with the system
// services started on it and a fault plan, and poppler-utils to read a printed PDF back.
#pragma once

#include "platform/system/Context.h"
#include "platform/tests/support/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat::print::test {

namespace fs = std::filesystem;

using plat::testing::ReadText;

// Puts the process in a new folder with its own services for its lifetime; everything goes at the end.
class PrintFolder {
public:
    explicit PrintFolder(std::string_view faults = "") : previous_(fs::current_path()) {
        fs::current_path(folder_.path());
        sys::Settings settings;
        settings.home = (folder_.path() / ".home").string();
        const sys::Result<sys::FaultPlan> plan = sys::ParseFaults(faults);
        if (!plan) throw std::runtime_error(plan.error());
        settings.faults = *plan;
        context_ = std::make_unique<sys::Context>(sys::StartContext(std::move(settings)));
        scope_ = std::make_unique<sys::ContextScope>(*context_);
    }
    ~PrintFolder() {
        scope_.reset();
        context_.reset();
        fs::current_path(previous_);
    }
    PrintFolder(const PrintFolder&) = delete;
    PrintFolder& operator=(const PrintFolder&) = delete;

    const fs::path& path() const { return folder_.path(); }
    // The files the folder holds, by name, leaving out hidden ones (the services' home, the tools' output).
    std::vector<std::string> files() const { return folder_.names(false); }

private:
    plat::testing::ScratchFolder folder_;
    fs::path previous_;
    std::unique_ptr<sys::Context> context_;
    std::unique_ptr<sys::ContextScope> scope_;
};

// Where a tool's output about a PDF goes: a hidden file beside it. The name is appended: GCC 12 at -O3
// warns falsely (-Wrestrict) about an inlined "literal" + std::string&&.
inline fs::path ToolOutput(const fs::path& pdf, const std::string& suffix) {
    std::string name = ".";
    name.append(pdf.filename().string()).append(suffix);
    return pdf.parent_path() / name;
}

inline bool HavePoppler() {
    return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1 && "
                       "command -v pdftoppm >/dev/null 2>&1") == 0;
}

// Runs a poppler tool on a PDF with its output going to `output`; false when the tool failed.
inline bool RunTool(const std::string& tool, const fs::path& pdf, const fs::path& output,
                    const std::string& options = "") {
    const std::string command =
        tool + " " + options + " '" + pdf.string() + "' '" + output.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

inline std::optional<std::string> Info(const fs::path& pdf, const std::string& field) {
    const fs::path out = ToolOutput(pdf, ".info");
    const std::string command = "pdfinfo '" + pdf.string() + "' > '" + out.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    std::smatch match;
    const std::string text = ReadText(out);
    if (!std::regex_search(text, match, std::regex("(^|\n)" + field + ": *([^\n]*)"))) return std::nullopt;
    return match[2].str();
}

// A word of the PDF's text with its box in points from the page's top-left.
struct Word {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<Word> Words(const fs::path& pdf) {
    const fs::path out = ToolOutput(pdf, ".words.html");
    std::vector<Word> words;
    if (!RunTool("pdftotext", pdf, out, "-bbox")) return words;
    const std::string text = ReadText(out);
    const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back({m[5].str(), std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str()),
                         std::stod(m[4].str())});
    }
    return words;
}

// The first page drawn in grays at `dpi`; empty when it could not be.
struct GrayPage {
    int width = 0;
    int height = 0;
    std::string pixels;
    int at(int x, int y) const { return static_cast<unsigned char>(pixels[std::size_t(y * width + x)]); }
};

inline GrayPage Render(const fs::path& pdf, int dpi) {
    const fs::path out = ToolOutput(pdf, ".page");
    GrayPage page;
    if (!RunTool("pdftoppm", pdf, out, "-gray -singlefile -f 1 -l 1 -r " + std::to_string(dpi))) return page;
    std::istringstream in(ReadText(out.string() + ".pgm"));
    std::string magic;
    int maxValue = 0;
    in >> magic >> page.width >> page.height >> maxValue;
    in.get();
    if (magic != "P5" || maxValue != 255) return {};
    page.pixels.resize(std::size_t(page.width) * std::size_t(page.height));
    in.read(page.pixels.data(), std::streamsize(page.pixels.size()));
    return page;
}

} // namespace plat::print::test
