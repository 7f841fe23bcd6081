// Allocations that fail on request, for the tests of what a unit does when memory runs out.
//
// The test binary replaces the allocation function its unit uses (operator new, new[], or
// malloc through the linker's --wrap=malloc; replacements of global functions must live in
// the binary itself) and asks allocationRefused() at each call. The kit keeps the count.
#pragma once

#include "common/testing/capture.h"

#include <gtest/gtest.h>

// While an object of this class lives, the first `passing` allocations succeed, the
// `failing` ones after them are refused, and all later ones succeed again.
class FailingAllocations {
  public:
    explicit FailingAllocations(int passing = 0, int failing = 1);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // How many allocations were refused so far.
    int refused() const;
};

// Called by the replacement at each allocation: true when this one is to fail.
bool allocationRefused() noexcept;

// Defined by each test binary that uses the fixture below: one allocation through the
// unit's own code and nothing else that allocates, undone again; true when it was refused.
// What it writes to standard error is held back.
bool probeAllocation();

// False where the replacement is not the one in use: under valgrind, which puts its own
// allocation functions in place of every other, or where the linker did not wrap malloc.
// (In the header, so that only binaries that ask need a probe.)
inline bool allocationsCanFail() {
    // The capture allocates, so it starts before the guard and ends after it.
    bool refused = false;
    int counted = 0;
    errorsPrintedBy([&] {
        FailingAllocations guard(0, 1);
        refused = probeAllocation();
        counted = guard.refused();
    });
    return refused && counted == 1;
}

// For tests that make allocations fail: skipped, visibly, where they cannot.
class AllocationFailureTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!allocationsCanFail()) {
            GTEST_SKIP() << "allocations cannot be made to fail in this run";
        }
    }
};
