/*
 * Holds one unit's inputs and weights and computes its output, +1 or -1. Training calls setW once
 * per stored picture, which adds to the weights; a recall calls setIn, which copies the inputs and
 * derives the output from summe. Those inputs stay until the next setIn, so summe can be asked
 * again afterwards. resize replaces both arrays with zeros, so it belongs before training.
 */
#include "neuron.h"

#include <cstdint>
#include <cstdio>
#include <new>

namespace assocmem {

namespace {

constexpr int defaultInputs = 2;

// Sums and products of odd file values can leave the 32-bit range; they wrap around as
// the machine's integers do instead of overflowing.
int wrapping(std::uint32_t value) {
    return static_cast<int>(value);
}

// Allocates both arrays of n zeros, or neither.
bool allocate(int n, int*& in, int*& w) {
    in = nullptr;
    w = nullptr;
    try {
        in = new int[n]();
        w = new int[n]();
        return true;
    } catch (const std::bad_alloc&) {
        // Null if the first allocation threw, the finished input array if the second did.
        delete[] in;
        in = nullptr;
        return false;
    }
}

} // namespace

neuron::neuron() : count(defaultInputs), in(nullptr), w(nullptr), out(0) {
    if (!allocate(count, in, w)) {
        std::fputs("Fehler beim Allozieren: neuron!\n", stderr);
        allocationFailed = true;
    }
}

neuron::neuron(const neuron& other) : count(other.count), in(nullptr), w(nullptr), out(other.out) {
    if (!allocate(count, in, w)) {
        std::fputs("Fehler beim Allozieren: copy-neuron!\n", stderr);
        allocationFailed = true;
        return;
    }
    if (other.usable()) {
        for (int k = 0; k < count; ++k) {
            in[k] = other.in[k];
            w[k] = other.w[k];
        }
    }
}

neuron::~neuron() {
    delete[] in;
    delete[] w;
}

void neuron::resize(int n) {
    count = n;
    delete[] in;
    delete[] w;
    if (!allocate(n, in, w)) {
        std::fputs("Fehler beim ReAllozieren: neuron!\n", stderr);
        allocationFailed = true;
    }
}

void neuron::setIn(const int* x) {
    for (int k = 0; k < count; ++k) {
        in[k] = x[k];
    }
    // A sum of exactly 0 gives +1, so the output is never 0 after this.
    out = summe() < 0 ? -1 : 1;
}

int neuron::summe() const {
    std::uint32_t sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += static_cast<std::uint32_t>(w[k]) * static_cast<std::uint32_t>(in[k]);
    }
    return wrapping(sum);
}

void neuron::setW(const int* x, int j) {
    for (int k = 0; k < count; ++k) {
        // Skipping k == j leaves the diagonal at its initial zero: no neuron feeds itself.
        if (k != j) {
            w[k] = wrapping(static_cast<std::uint32_t>(w[k]) +
                            static_cast<std::uint32_t>(x[j]) * static_cast<std::uint32_t>(x[k]));
        }
    }
}

} // namespace assocmem
