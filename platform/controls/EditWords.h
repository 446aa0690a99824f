// Words in an edit field's text, for the double click and Ctrl+Left and Ctrl+Right. The text (Windows-1252)
// is made of runs of one kind of character: letters and digits (and '_'), blanks, and the other
// characters (punctuation and symbols). A word is a run of letters and digits or of other characters, so
// that in "c:\tjr" the double click on "tjr" takes "tjr" alone.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat::controls {

struct TextRange {
    std::size_t from = 0;
    std::size_t to = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The run that holds the character at index (the last character when index is past it); empty in an empty
// text.
TextRange RunAt(std::string_view text, std::size_t index);
// Where Ctrl+Right goes from pos: past the word it is in or before, and past the blanks after it.
std::size_t NextWordStart(std::string_view text, std::size_t pos);
// Where Ctrl+Left goes from pos: back past the blanks before it, to the start of the word before them.
std::size_t PreviousWordStart(std::string_view text, std::size_t pos);

} // namespace plat::controls
