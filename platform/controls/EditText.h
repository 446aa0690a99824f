// The text of a single-line edit field with its selection. The selection runs from the anchor (where it
// started) to the caret (where it ends, and where typing goes); both are character positions 0..size and
// equal when nothing is selected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat::controls {

class EditText {
public:
    const std::string& text() const { return text_; }
    std::size_t size() const { return text_.size(); }
    std::size_t caret() const { return caret_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    std::size_t selectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool hasSelection() const { return anchor_ != caret_; }

    // New text with the caret at its start and nothing selected.
    void setText(std::string_view text);
    // Positions past the end mean the end.
    void select(std::size_t anchor, std::size_t caret);
    // Moves the caret; extend keeps the anchor, otherwise the selection collapses at the caret.
    void moveCaret(std::size_t to, bool extend);

    // The text as it would read with the selection replaced by insert.
    std::string withSelectionReplaced(std::string_view insert) const;
    // Replaces the selection (or inserts at the caret) and puts the caret after the inserted text.
    void replaceSelection(std::string_view insert);
    // Remove the selection, or without one the character before (Backspace) or after (Delete) the
    // caret; false when there was nothing to remove.
    bool eraseBackward();
    bool eraseForward();

private:
    std::string text_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
};

} // namespace plat::controls
