// The array allocation of this test binary, refused on request through the test kit.
// (Apart from the tests, so that this delete[] is not inlined into code whose new[] is
// valgrind's.)
#include "common/testing/failing_allocation.h"

#include <cstdlib>
#include <new>

// Only the array forms are replaced: the sets allocate their elements with new[], while the
// test framework's strings and streams use the single-object forms and stay unaffected.
void* operator new[](std::size_t size) {
    if (allocationRefused()) {
        throw std::bad_alloc();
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
