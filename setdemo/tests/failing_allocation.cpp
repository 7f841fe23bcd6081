#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

int allocationsToPass = 0;
int allocationsToFail = 0;
int allocationsRefused = 0;

} // namespace

FailingArrayAllocations::FailingArrayAllocations(int passing, int failing) {
    allocationsToPass = passing;
    allocationsToFail = failing;
    allocationsRefused = 0;
}

FailingArrayAllocations::~FailingArrayAllocations() {
    allocationsToPass = 0;
    allocationsToFail = 0;
}

int FailingArrayAllocations::refused() const {
    return allocationsRefused;
}

// Only the array forms are replaced: the sets allocate their elements with new[], while the
// test framework's strings and streams use the single-object forms and stay unaffected.
void* operator new[](std::size_t size) {
    if (allocationsToFail > 0) {
        if (allocationsToPass > 0) {
            --allocationsToPass;
        } else {
            --allocationsToFail;
            ++allocationsRefused;
            throw std::bad_alloc();
        }
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
