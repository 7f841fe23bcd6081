// The allocation functions of a test binary that has this file among its own sources (a
// replacement of a global function must live in the binary itself), refused on request
// through the test kit: every operator new and new[]. (Apart from the tests, so that this
// delete is not inlined into code whose new is valgrind's.)
#include "common/testing/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

void* allocate(std::size_t size) {
    if (allocationRefused()) {
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
