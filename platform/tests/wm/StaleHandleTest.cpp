// A handle kept after its window or menu went stays stale however often its slot is taken again: past
// the 4,095 generations a slot counts, it is retired instead of naming a new object with an old handle.
#include "SessionFixture.h"

#include "platform/api/Menu.h"

#include <functional>

namespace plat::testing {
namespace {

using StaleHandleTest = SessionTest;

TEST_F(StaleHandleTest, StaysStaleThroughMoreCreationsThanGenerations) {
    WindowClass plain;
    plain.name = "Plain";
    plain.procedure = DefaultWindowProc;
    ASSERT_TRUE(RegisterWindowClass(plain));
    CreateParams params;
    params.className = plain.name;
    params.style = style::Overlapped; // hidden

    const struct {
        const char* what;
        std::function<std::uint32_t()> make;
        std::function<bool(std::uint32_t)> alive;
        std::function<void(std::uint32_t)> destroy;
    } kinds[] = {
        {"window", [&] { return CreateWindow(params).value; },
         [](std::uint32_t h) { return IsWindow(Wnd{h}); }, [](std::uint32_t h) { DestroyWindow(Wnd{h}); }},
        {"menu", [] { return LoadMenu({}).value; }, [](std::uint32_t h) { return IsMenu(Menu{h}); },
         [](std::uint32_t h) { DestroyMenu(Menu{h}); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const std::uint32_t stale = kind.make();
        kind.destroy(stale);
        for (int i = 0; i < 2 * 4096 + 10; ++i) {
            const std::uint32_t fresh = kind.make();
            ASSERT_NE(fresh, 0u) << "creation " << i;
            ASSERT_NE(fresh, stale) << "creation " << i;
            ASSERT_FALSE(kind.alive(stale)) << "creation " << i;
            kind.destroy(fresh);
            ASSERT_FALSE(kind.alive(fresh)) << "creation " << i;
        }
    }
}

} // namespace
} // namespace plat::testing
