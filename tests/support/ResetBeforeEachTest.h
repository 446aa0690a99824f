// The heart of the test mains: every test starts from the state that `reset` puts back, whatever the
// test before it left behind.
#pragma once

#include <gtest/gtest.h>

namespace tjr {

template <void (*reset)()> class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    // Runs before the test's fixture is made, so its SetUp builds on the reset state.
    void OnTestStart(const testing::TestInfo&) override { reset(); }
};

template <void (*reset)()> int RunTestsFromResetState(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest<reset>);
    return RUN_ALL_TESTS();
}

} // namespace tjr
