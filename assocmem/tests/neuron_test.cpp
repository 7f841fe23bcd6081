/*
 * Checks a single neuron: learning through setW, firing through setIn, and what resizing and
 * copying keep. Most cases use three inputs and the picture (1, -1, 1), small enough to work out
 * the sums by hand. setW changes the weights alone, while setIn stores the inputs and settles the
 * output, so the order of the two calls decides which weights an output reflects.
 */
#include "neuron.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

namespace assocmem {
namespace {

std::vector<int> weightsOf(const neuron& n) {
    std::vector<int> w;
    for (int k = 0; k < n.size(); ++k) {
        w.push_back(n.weight(k));
    }
    return w;
}

TEST(Neuron, StartsWithTwoZeroInputsAndOutputZero) {
    neuron n;
    EXPECT_EQ(n.size(), 2);
    EXPECT_EQ(weightsOf(n), (std::vector<int>{0, 0}));
    EXPECT_EQ(n.input(0), 0);
    EXPECT_EQ(n.input(1), 0);
    EXPECT_EQ(n.output(), 0);
}

// The output 1 comes from the sum 0 + 1 + 1 = 2 and outlives the weights it came from. The fresh
// neuron shows that resizing does not fire by itself.
TEST(Neuron, ResizeGivesFreshZerosAndKeepsTheOutput) {
    neuron n;
    n.resize(3);
    const int x[] = {1, -1, 1};
    n.setW(x, 0);
    n.setIn(x);
    ASSERT_EQ(n.output(), 1);
    n.resize(4);
    EXPECT_EQ(n.size(), 4);
    EXPECT_EQ(weightsOf(n), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(n.output(), 1);
    neuron fresh;
    fresh.resize(16);
    EXPECT_EQ(fresh.output(), 0);
}

// Each weight grows by the product of the neuron's own value and the input's value, so a second
// call doubles it. The second argument of setW names the own input, whose weight stays 0.
TEST(Neuron, HebbianRuleSkipsTheOwnInput) {
    neuron n;
    n.resize(3);
    const int x[] = {1, -1, 1};
    n.setW(x, 0);
    EXPECT_EQ(weightsOf(n), (std::vector<int>{0, -1, 1}));
    n.setW(x, 0);
    EXPECT_EQ(weightsOf(n), (std::vector<int>{0, -2, 2}));
}

// The probe fires while the weights are zero, giving sum 0 and output 1. With the learned weights
// it would sum to -2, so an output worked out again would show as -1.
TEST(Neuron, SetWLeavesInputsAndOutputAlone) {
    neuron n;
    n.resize(3);
    const int probe[] = {1, 1, -1};
    n.setIn(probe);
    const int x[] = {1, -1, 1};
    n.setW(x, 0);
    EXPECT_EQ(n.output(), 1);
    EXPECT_EQ(n.input(2), -1);
}

struct Firing {
    int input[3];
    int sum;
    int out;
};

void PrintTo(const Firing& f, std::ostream* os) {
    *os << f.input[0] << " " << f.input[1] << " " << f.input[2] << " sums to " << f.sum
        << " and fires " << f.out;
}

class NeuronFiring : public testing::TestWithParam<Firing> {};

// Weights (0, -1, +1), learned from (+1, -1, +1) for input 0.
TEST_P(NeuronFiring, OutputIsTheSignOfTheWeightedSumWithZeroPositive) {
    neuron n;
    n.resize(3);
    const int x[] = {1, -1, 1};
    n.setW(x, 0);
    n.setIn(GetParam().input);
    EXPECT_EQ(n.summe(), GetParam().sum);
    EXPECT_EQ(n.output(), GetParam().out);
    EXPECT_EQ(weightsOf(n), (std::vector<int>{0, -1, 1}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(n.input(k), GetParam().input[k]);
    }
}

// Three of the cases in figures: (1, 1, -1) gives 0 - 1 - 1 = -2, (1, 1, 1) gives 0 - 1 + 1 = 0
// and so fires 1, and (5, 0, 0) stays at 0 however large the own input is.
INSTANTIATE_TEST_SUITE_P(Sums, NeuronFiring,
                         testing::Values(Firing{{1, -1, 1}, 2, 1}, Firing{{1, 1, -1}, -2, -1},
                                         Firing{{1, 1, 1}, 0, 1}, Firing{{0, 1, 0}, -1, -1},
                                         // The own input has weight 0.
                                         Firing{{5, 0, 0}, 0, 1}));

TEST(Neuron, UntrainedNeuronOutputsPlusOne) {
    neuron n;
    n.resize(4);
    const int x[] = {-1, -1, -1, -1};
    n.setIn(x);
    EXPECT_EQ(n.output(), 1);
}

TEST(Neuron, HugeValuesWrapAroundInsteadOfOverflowing) {
    neuron n;
    n.resize(2);
    const int big[] = {INT_MAX, INT_MAX};
    // (2^31 - 1)^2 is 2^62 - 2^32 + 1, of which the low 32 bits are 1.
    n.setW(big, 0); // INT_MAX squared wraps to 1
    EXPECT_EQ(n.weight(1), 1);
    n.setIn(big); // 1 * INT_MAX
    EXPECT_EQ(n.summe(), INT_MAX);
    EXPECT_EQ(n.output(), 1);
}

// Learning for input 1 gives the weights (-1, 0, -1), and the picture then sums to -2. The output
// -1 differs from a new neuron's 0, so a copy that left it out would be noticed.
TEST(Neuron, CopyHoldsTheSameWeightsAndInputs) {
    neuron n;
    n.resize(3);
    const int x[] = {1, -1, 1};
    n.setW(x, 1);
    n.setIn(x);
    neuron copy(n);
    EXPECT_EQ(copy.size(), 3);
    EXPECT_EQ(weightsOf(copy), weightsOf(n));
    EXPECT_EQ(copy.input(2), 1);
    EXPECT_EQ(copy.output(), n.output());
}

} // namespace
} // namespace assocmem
