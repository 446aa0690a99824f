/*
 * Holds a single caption and text pair: each PrepareMessage overwrites the last, and the getters
 * return references to the stored strings, not copies.
 */
#include "common/PreparedMessage.h"

namespace tjr {

namespace {
std::string preparedCaption;
std::string preparedText;
} // namespace

void PrepareMessage(std::string_view caption, std::string_view text) {
    preparedCaption.assign(caption.substr(0, kPreparedCaptionLength));
    preparedText.assign(text.substr(0, kPreparedTextLength));
}

const std::string& PreparedCaption() {
    return preparedCaption;
}

const std::string& PreparedText() {
    return preparedText;
}

} // namespace tjr
