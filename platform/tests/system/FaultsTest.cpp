/*
 * Checks the fault plan that makes chosen system calls fail or report a given figure. ParseFaults
 * turns a comma-separated list into a plan or an error naming the bad item, and a Faults object
 * built from the plan counts the uses of each call. Asking through fail or use advances that
 * count, so the order and number of the questions matter in these tests.
 */
#include "platform/system/Faults.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace plat::sys {
namespace {

// A list that does not parse fails the test here and gives an object without faults, so the caller
// goes on without reading a missing plan.
Faults Parsed(std::string_view list) {
    Result<FaultPlan> plan = ParseFaults(list);
    EXPECT_TRUE(plan) << list << ": " << plan.error();
    return plan ? Faults(*plan) : Faults();
}

TEST(FaultsTest, NthUseFailsOnlyThatUseOfThatCall) {
    Faults faults = Parsed("write@2=ENOSPC");
    int error = 0;
    EXPECT_FALSE(faults.fail("write", &error));
    EXPECT_FALSE(faults.fail("read", &error)); // other calls keep their own count
    EXPECT_TRUE(faults.fail("write", &error));
    EXPECT_EQ(error, ENOSPC);
    EXPECT_FALSE(faults.fail("write", &error));
    EXPECT_FALSE(faults.fail("read", &error));
}

TEST(FaultsTest, BareNameFailsEveryUseWithEio) {
    Faults faults = Parsed("registerclass, open=ENOENT");
    int error = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(faults.fail("registerclass", &error));
        EXPECT_EQ(error, EIO);
        EXPECT_TRUE(faults.fail("open", &error));
        EXPECT_EQ(error, ENOENT);
    }
    EXPECT_FALSE(faults.fail("create"));
}

TEST(FaultsTest, RuleForThisUseOutranksRuleForEveryUse) {
    // Use 1 has no rule of its own and gets EACCES, use 2 gets ENOSPC, and use 3 gets EIO because
    // its rule names no error.
    Faults faults = Parsed("write=EACCES,write@2=ENOSPC,write@3");
    int error = 0;
    EXPECT_TRUE(faults.fail("write", &error));
    EXPECT_EQ(error, EACCES);
    EXPECT_TRUE(faults.fail("write", &error));
    EXPECT_EQ(error, ENOSPC);
    EXPECT_TRUE(faults.fail("write", &error));
    EXPECT_EQ(error, EIO);
}

TEST(FaultsTest, FigureIsReportedAndDoesNotFailTheCall) {
    Faults faults = Parsed("freespace=499999");
    EXPECT_EQ(faults.figure("freespace"), 499999);
    EXPECT_FALSE(faults.figure("write"));
    // A number after the equals sign makes the item a figure, so the call itself goes ahead.
    EXPECT_FALSE(faults.fail("freespace"));
}

TEST(FaultsTest, FigureForOneUseIsReportedAtThatUseOnly) {
    // The list mixes the three kinds: a figure for the second use, a figure for every use, and a
    // failure for the first use. use() returns figure and failure together from a single count.
    Faults faults = Parsed("newframe@2=-4,startdoc=-1,enddoc@1");
    EXPECT_EQ(faults.use("newframe").figure, std::nullopt);
    const FaultOutcome second = faults.use("newframe");
    EXPECT_EQ(second.figure, -4);
    EXPECT_FALSE(second.fails);
    EXPECT_EQ(faults.use("newframe").figure, std::nullopt);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(faults.use("startdoc").figure, -1);
    const FaultOutcome failed = faults.use("enddoc");
    EXPECT_TRUE(failed.fails);
    EXPECT_EQ(failed.error, EIO);
    EXPECT_FALSE(faults.use("enddoc").fails);
    EXPECT_FALSE(faults.figure("newframe")); // a figure for one use is not a standing one
}

TEST(FaultsTest, EmptyListHasNoFaults) {
    Result<FaultPlan> plan = ParseFaults("");
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->empty());
}

// The error must contain the offending piece, so that one bad item can be found in a long list.
// The check looks for that piece rather than the whole message.
TEST(FaultsTest, MalformedItemsAreNamedInTheError) {
    const struct {
        const char* list;
        const char* named;
    } cases[] = {
        {"wrte", "unknown call 'wrte'"}, {"write@0", "'write@0'"},      {"write@x", "'write@x'"},
        {"write=ENOPE", "'ENOPE'"},      {"write,,read", "empty item"}, {"freespace@2=5", "@N"},
        {"freespace=12ab", "'12ab'"},    {"@2", "unknown call ''"},     {"write@2=", "unknown error name"},
    };
    for (const auto& c : cases) {
        const Result<FaultPlan> plan = ParseFaults(c.list);
        ASSERT_FALSE(plan) << c.list;
        EXPECT_NE(plan.error().find(c.named), std::string::npos) << c.list << " -> " << plan.error();
    }
}

} // namespace
} // namespace plat::sys
