// The allocation functions of this test binary, refused on request through the test kit.
// (Apart from the tests, so that this delete is not inlined into code whose new is
// valgrind's.)
#include "common/testing/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace maze {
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
} // namespace maze

void* operator new(std::size_t size) {
    return maze::allocate(size);
}
void* operator new[](std::size_t size) {
    return maze::allocate(size);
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
