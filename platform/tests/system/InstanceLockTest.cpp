#include "ServicesFixture.h"

#include "platform/api/DataLock.h"
#include "platform/system/InstanceLock.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace plat::sys::test {
namespace {

// A process of its own that holds the program's lock (or, without a name, the folder's) until it is
// killed.
class OtherInstance {
public:
    OtherInstance(const std::string& folder, const std::string& name) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            InstanceLock lock =
                name.empty() ? InstanceLock::ClaimFolder(folder) : InstanceLock::Claim(folder, name);
            const char held = lock.held() ? '1' : '0';
            (void)!::write(ready[1], &held, 1);
            while (true)
                ::pause();
        }
        ::close(ready[1]);
        char held = '0';
        claimed_ = ::read(ready[0], &held, 1) == 1 && held == '1';
        ::close(ready[0]);
    }
    ~OtherInstance() { kill(); }

    bool claimed() const { return claimed_; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool claimed_ = false;
};

using InstanceLockTest = ServicesTest;

TEST_F(InstanceLockTest, SecondProcessSeesTheFirstUntilItIsKilled) {
    OtherInstance first(home.string(), "tjr");
    ASSERT_TRUE(first.claimed());
    const InstanceLock second = InstanceLock::Claim(home.string(), "TJR");
    EXPECT_TRUE(second.anotherRuns());
    EXPECT_FALSE(second.held());
    EXPECT_FALSE(InstanceLock::Claim(home.string(), "install").anotherRuns()); // another program

    first.kill();
    const InstanceLock third = InstanceLock::Claim(home.string(), "tjr");
    EXPECT_FALSE(third.anotherRuns());
    EXPECT_TRUE(third.held());
    OtherInstance fourth(home.string(), "tjr");
    EXPECT_FALSE(fourth.claimed()); // the lock is ours now
}

TEST_F(InstanceLockTest, LockIsReleasedWhenItsHolderGoes) {
    {
        const InstanceLock lock = InstanceLock::Claim(home.string(), "tjr");
        ASSERT_TRUE(lock.held());
        OtherInstance other(home.string(), "tjr");
        EXPECT_FALSE(other.claimed());
    }
    OtherInstance other(home.string(), "tjr");
    EXPECT_TRUE(other.claimed());
}

TEST_F(InstanceLockTest, ContextClaimsOnceAndKeepsTheAnswer) {
    startServices();
    Context& context = ActiveContext();
    EXPECT_FALSE(ClaimInstance(context, "../tjr")); // the name cannot leave the home folder
    EXPECT_TRUE(fs::exists(home / "___tjr.lock"));
    EXPECT_FALSE(ClaimInstance(context, "../tjr"));
    OtherInstance other(home.string(), "../tjr");
    EXPECT_FALSE(other.claimed());
}

// A lock that cannot be taken is a failure with its reason, never "alone": the lock file is a folder,
// or the folder to lock does not exist.
TEST_F(InstanceLockTest, ALockThatCannotBeTakenFailsWithItsReason) {
    fs::create_directories(home / "tjr.lock");
    const InstanceLock onFolder = InstanceLock::Claim(home.string(), "tjr");
    EXPECT_FALSE(onFolder.held());
    EXPECT_FALSE(onFolder.anotherRuns());
    EXPECT_EQ(onFolder.failure(), "tjr.lock: is a directory");

    const InstanceLock missing = InstanceLock::ClaimFolder((home / "none").string());
    EXPECT_FALSE(missing.held());
    EXPECT_FALSE(missing.anotherRuns());
    EXPECT_EQ(missing.failure(), "none: no such file or directory");
}

// The data folder's lock holds against another process, and against a second open in this one, and
// stays held across a rename inside the folder (the save's replace).
TEST_F(InstanceLockTest, AFolderLockHoldsUntilItsHolderGoes) {
    OtherInstance other(start.string(), "");
    ASSERT_TRUE(other.claimed());
    EXPECT_TRUE(InstanceLock::ClaimFolder(start.string()).anotherRuns());
    other.kill();

    const InstanceLock mine = InstanceLock::ClaimFolder(start.string());
    ASSERT_TRUE(mine.held());
    WriteText(start / "KIDSDATA.NEW", "new");
    fs::rename(start / "KIDSDATA.NEW", start / "KIDSDATA.TJR");
    EXPECT_TRUE(InstanceLock::ClaimFolder(start.string()).anotherRuns());
    EXPECT_FALSE(OtherInstance(start.string(), "").claimed());
}

// Through a link, the program's data lock is on the folder of the file the link names: a program in
// another folder linking to the same data finds it held.
TEST_F(InstanceLockTest, TheDataLockFollowsALinkToTheRealFolder) {
    startServices();
    const fs::path real = home / "family";
    fs::create_directories(real);
    WriteText(real / "KIDSDATA.TJR", "data");
    fs::create_symlink(real / "KIDSDATA.TJR", start / "KIDSDATA.TJR");
    OtherInstance other(real.string(), "");
    ASSERT_TRUE(other.claimed());
    EXPECT_EQ(LockDataFolder("KIDSDATA.TJR").outcome, DataLockOutcome::HeldByAnother);
    other.kill();

    const DataLock lock = LockDataFolder("KIDSDATA.TJR");
    EXPECT_EQ(lock.outcome, DataLockOutcome::Held) << lock.reason;
    EXPECT_FALSE(OtherInstance(real.string(), "").claimed());
}

} // namespace
} // namespace plat::sys::test
