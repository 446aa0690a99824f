// The acknowledgements the installer takes from Program Manager: the first server that answers the
// initiate, and after it only that server's answer to the execute that waits for one.
#include "install/Installer.h"
#include "platform/api/Messages.h"

#include <gtest/gtest.h>

namespace tjr::install {
namespace {

// Calls TakeDdeAck directly with made-up window handles and reads the result from the state that
// Installer() shares. While initiating is set, an answer chooses the server; afterwards an answer
// counts only if it comes from that server while awaitingAck is set. The handles need only differ
// from each other.
const plat::Wnd kServer{7};
const plat::Wnd kOtherServer{9};
constexpr std::intptr_t kPositive = plat::dde::Acknowledged;
constexpr std::intptr_t kNegative = 0;

class DdeAckTest : public ::testing::Test {
protected:
    // The state outlives each test, so it is reset on both sides.
    void SetUp() override { Installer() = InstallState{}; }
    void TearDown() override { Installer() = InstallState{}; }
};

TEST_F(DdeAckTest, TheFirstServerToAnswerTheInitiateIsTaken) {
    InstallState& s = Installer();
    s.initiating = true;
    // A status of 0 is enough here, since any answer to the initiate accepts the server.
    TakeDdeAck(kServer, 0);
    TakeDdeAck(kOtherServer, 0);
    EXPECT_TRUE(s.ddeOk);
    EXPECT_EQ(s.ddeServer, kServer);
    EXPECT_FALSE(s.ackReceived); // an answer to the initiate answers no execute
}

TEST_F(DdeAckTest, AnExecuteTakesOnlyItsServersAnswer) {
    struct Case {
        const char* what;
        plat::Wnd sender;
        std::intptr_t status;
        bool awaiting;
        bool received;
        bool positive;
    };
    // Ignored answers must leave ackPositive false too, even when their status is positive.
    const Case cases[] = {
        {"positive from the server", kServer, kPositive, true, true, true},
        {"negative from the server", kServer, kNegative, true, true, false},
        {"positive from another window", kOtherServer, kPositive, true, false, false},
        {"negative from another window", kOtherServer, kNegative, true, false, false},
        {"from the server with no execute waiting", kServer, kPositive, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallState& s = Installer();
        // SetUp runs once for the whole loop, so each case clears the last one's result.
        s = InstallState{};
        s.ddeServer = kServer;
        s.ddeOk = true;
        s.awaitingAck = c.awaiting;
        // The filled upper half makes even the negative answer nonzero, so only the low word may
        // decide.
        TakeDdeAck(c.sender, c.status | (std::intptr_t(0x1234) << 16));
        EXPECT_EQ(s.ackReceived, c.received);
        EXPECT_EQ(s.ackPositive, c.positive);
        EXPECT_EQ(s.ddeServer, kServer);
    }
}

TEST_F(DdeAckTest, NoServerIsTakenOutsideTheInitiate) {
    InstallState& s = Installer();
    TakeDdeAck(kOtherServer, kPositive);
    EXPECT_FALSE(s.ddeOk);
    EXPECT_FALSE(s.ddeServer);
}

} // namespace
} // namespace tjr::install
