#include "ServicesFixture.h"

#include "platform/system/InstanceLock.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace plat::sys::test {
namespace {

// A process of its own that holds the program's lock until it is killed.
class OtherInstance {
public:
    OtherInstance(const std::string& folder, const std::string& name) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            InstanceLock lock = InstanceLock::Claim(folder, name);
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

} // namespace
} // namespace plat::sys::test
