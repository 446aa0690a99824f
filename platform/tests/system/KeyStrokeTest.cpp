/*
 * Checks ParseKeyStroke from both sides: one table pairs written names with the KeyStroke each
 * must give, the other lists names that must be refused.
 */
#include "platform/system/KeyStroke.h"

#include "platform/api/Keys.h"

#include <gtest/gtest.h>

namespace plat::script {
namespace {

TEST(KeyStrokeTest, NamesAndPrefixes) {
    const struct {
        const char* name;
        // After the key come the Ctrl, Shift and Alt flags, in that order, so Shift+Tab is
        // {key::Tab, false, true, false}.
        KeyStroke stroke;
    } cases[] = {
        {"F1", {key::F1}},
        {"F2", {key::F1 + 1}},
        {"f12", {key::F12}},
        {"Enter", {key::Enter}},
        {"escape", {key::Escape}},
        {"PageDown", {key::PageDown}},
        {"Backspace", {key::Backspace}},
        {"Space", {key::Space}},
        {"a", {'A'}},
        {"Z", {'Z'}},
        {"7", {'7'}},
        {"Shift+Tab", {key::Tab, false, true, false}},
        {"Alt+F4", {key::F1 + 3, false, false, true}},
        {"Ctrl+Shift+Alt+Delete", {key::Delete, true, true, true}},
        {"ctrl+x", {'X', true, false, false}},
    };
    for (const auto& c : cases) {
        const sys::Result<KeyStroke> stroke = ParseKeyStroke(c.name);
        ASSERT_TRUE(stroke) << c.name << ": " << stroke.error();
        EXPECT_EQ(*stroke, c.stroke) << c.name;
    }
}

TEST(KeyStrokeTest, RejectsWhatIsNotAKey) {
    // Near misses: F01 has a leading zero, Ctrl+ lacks its key, +A has an empty modifier, and
    // Ctrl+Ctrl+A repeats one.
    for (const char* name :
         {"F0", "F13", "F01", "Ctrl+", "+A", "Ctrl+Ctrl+A", "Meta+A", "Entr", "%", "AB", ""}) {
        EXPECT_FALSE(ParseKeyStroke(name)) << name;
    }
}

} // namespace
} // namespace plat::script
