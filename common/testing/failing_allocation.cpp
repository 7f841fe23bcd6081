/*
 * Counts allocations against a shared allowance: the guard's constructor loads it,
 * allocationRefused spends passes before failures, and the destructor ends the refusals. The
 * counters are global, so guards must not overlap.
 */
#include "common/testing/failing_allocation.h"

namespace {

// Plain counters: the replacement reads them inside every allocation.
int allocationsToPass = 0;
int allocationsToFail = 0;
int allocationsRefused = 0;

} // namespace

FailingAllocations::FailingAllocations(int passing, int failing) {
    allocationsToPass = passing;
    allocationsToFail = failing;
    allocationsRefused = 0;
}

FailingAllocations::~FailingAllocations() {
    allocationsToPass = 0;
    allocationsToFail = 0;
}

int FailingAllocations::refused() const {
    return allocationsRefused;
}

bool allocationRefused() noexcept {
    if (allocationsToFail == 0) {
        return false;
    }
    // With 2 passing and 1 failing, the third call is refused and the fourth succeeds.
    if (allocationsToPass > 0) {
        --allocationsToPass;
        return false;
    }
    --allocationsToFail;
    ++allocationsRefused;
    return true;
}
