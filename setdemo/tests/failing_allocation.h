// Test-only replacement of the global array allocation, so that a test can make the
// allocations of an operation fail as they would when the memory is used up.
#pragma once

// While an object of this class lives, the first `passing` array allocations succeed and
// the `failing` ones after them throw std::bad_alloc; all later ones succeed again.
class FailingArrayAllocations {
  public:
    FailingArrayAllocations(int passing, int failing);
    ~FailingArrayAllocations();
    FailingArrayAllocations(const FailingArrayAllocations&) = delete;
    FailingArrayAllocations& operator=(const FailingArrayAllocations&) = delete;

    // How many array allocations were refused so far.
    int refused() const;
};
