// The classes' answers to a lack of memory: the allocation functions of this test binary
// fail on request, and each class must report it in its own words and stay harmless.
#include "abrufbeobachter.h"
#include "common/testing/capture.h"
#include "common/testing/failing_allocation.h"
#include "neuronet.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <ostream>
#include <string>

// Through the classes' own allocation: a pattern that cannot get its cells is not usable.
bool probeAllocation() {
    return !assocmem::muster(1).usable();
}

namespace assocmem {
namespace {

// Runs `body` with the n-th allocation failing and returns what went to standard error.
template <class Body>
std::string failingAllocation(int n, Body body) {
    return errorsPrintedBy([&] {
        FailingAllocations failing(n - 1, 1);
        body();
    });
}

struct Failure {
    const char* name;
    int allocation;
    const char* message;
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

class MusterOutOfMemory : public AllocationFailureTest {};

TEST_F(MusterOutOfMemory, ConstructorReportsAndLeavesNoStorage) {
    std::string err = failingAllocation(1, [] {
        muster pattern(16);
        EXPECT_FALSE(pattern.usable());
        EXPECT_EQ(pattern.size(), 16);
    });
    EXPECT_EQ(err, "Fehler beim Allozieren: muster!\n");
}

TEST_F(MusterOutOfMemory, CopyConstructorReportsAndCopiesNothing) {
    muster original(16);
    std::string err = failingAllocation(1, [&] {
        muster copy(original);
        EXPECT_FALSE(copy.usable());
    });
    EXPECT_EQ(err, "Fehler beim Allozieren: copy-muster!\n");
    EXPECT_TRUE(original.usable());
}

TEST_F(MusterOutOfMemory, ResizeReportsAndKeepsTheNewCount) {
    muster pattern(4);
    std::string err = failingAllocation(1, [&] { pattern.resize(16); });
    EXPECT_EQ(err, "Fehler beim ReAllozieren: muster!\n");
    EXPECT_EQ(pattern.size(), 16);
    EXPECT_FALSE(pattern.usable());
}

// Needs no failing allocation, so it runs everywhere.
TEST(MusterSize, ANegativeCountFailsLikeALackOfMemory) {
    std::optional<muster> pattern;
    EXPECT_EQ(errorsPrintedBy([&] { pattern.emplace(-1); }), "Fehler beim Allozieren: muster!\n");
    EXPECT_FALSE(pattern->usable());
}

// A neuron takes two arrays; running out at either one is the same failure.
class NeuronOutOfMemory : public AllocationFailureTest, public testing::WithParamInterface<int> {};

TEST_P(NeuronOutOfMemory, DefaultConstructorReports) {
    std::string err = failingAllocation(GetParam(), [] {
        neuron n;
        EXPECT_FALSE(n.usable());
    });
    EXPECT_EQ(err, "Fehler beim Allozieren: neuron!\n");
}

TEST_P(NeuronOutOfMemory, CopyConstructorReports) {
    neuron original;
    std::string err = failingAllocation(GetParam(), [&] {
        neuron copy(original);
        EXPECT_FALSE(copy.usable());
    });
    EXPECT_EQ(err, "Fehler beim Allozieren: copy-neuron!\n");
}

TEST_P(NeuronOutOfMemory, ResizeReportsAndKeepsTheNewCount) {
    neuron n;
    std::string err = failingAllocation(GetParam(), [&] { n.resize(16); });
    EXPECT_EQ(err, "Fehler beim ReAllozieren: neuron!\n");
    EXPECT_EQ(n.size(), 16);
    EXPECT_FALSE(n.usable());
    EXPECT_EQ(n.output(), 0);
}

INSTANTIATE_TEST_SUITE_P(EitherArray, NeuronOutOfMemory, testing::Values(1, 2));

// The network of 16 neurons and 4 patterns allocates: the pattern array (1), four patterns
// (2-5), the neuron array (6), then two arrays per neuron, then the resizes.
class NeuronetOutOfMemory : public AllocationFailureTest,
                            public testing::WithParamInterface<Failure> {};

TEST_P(NeuronetOutOfMemory, ReportsAndIsNotUsable) {
    std::string err = failingAllocation(GetParam().allocation, [] {
        neuronet net(16, 4);
        EXPECT_FALSE(net.usable());
    });
    EXPECT_EQ(err, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Allocations, NeuronetOutOfMemory,
    testing::Values(Failure{"PatternArray", 1, "Fehler beim Allozieren: neuronet!\n"},
                    Failure{"FirstPattern", 2, "Fehler beim Allozieren: muster!\n"},
                    Failure{"NeuronArray", 6, "Fehler beim Allozieren: neuronet!\n"},
                    Failure{"FirstNeuron", 7, "Fehler beim Allozieren: neuron!\n"},
                    Failure{"FirstNeuronResize", 7 + 2 * 16, "Fehler beim ReAllozieren: neuron!\n"},
                    Failure{"FirstPatternResize", 7 + 4 * 16,
                            "Fehler beim ReAllozieren: muster!\n"}),
    testing::PrintToStringParamName());

TEST_F(NeuronetOutOfMemory, CopyConstructorReports) {
    neuronet original(16, 4);
    std::string err = failingAllocation(1, [&] {
        neuronet copy(original);
        EXPECT_FALSE(copy.usable());
    });
    EXPECT_EQ(err, "Fehler beim Allozieren: copy-neuronet!\n");
}

// The network without its pattern array has nothing to copy from: the copy must not read it.
TEST_F(NeuronetOutOfMemory, CopyOfANetworkWithoutPatternStorageReadsNothing) {
    std::optional<neuronet> broken;
    ASSERT_EQ(failingAllocation(1, [&] { broken.emplace(16, 4); }),
              "Fehler beim Allozieren: neuronet!\n");
    ASSERT_FALSE(broken->usable());
    std::optional<neuronet> copy;
    EXPECT_EQ(errorsPrintedBy([&] { copy.emplace(*broken); }), "");
    EXPECT_FALSE(copy->usable());
}

TEST_F(NeuronetOutOfMemory, RecallEndsTheProgramWhenItsCopyOfTheProbeFails) {
    neuronet net(16, 4);
    muster probe(16);
    EXPECT_EXIT(
        {
            keinBeobachter niemand;
            FailingAllocations failing(0, 1);
            net.identify(probe, niemand);
        },
        testing::ExitedWithCode(1), "^Fehler beim Allozieren: copy-muster!\n$");
}

} // namespace
} // namespace assocmem
