// rand and srand as the GNU C library computes them, in place of the browser build's own C
// library: numgen then writes the same numbers in the page as on Linux, so that a number
// file, a sort's counts and the transcripts are the same on both.
//
// The generator is an additive feedback one, r[i] = r[i - 3] + r[i - 31], whose 31 words
// are filled from the seed by a multiplicative congruential one and then run 310 steps
// before the first number; a number is a word less its lowest bit.
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int degree = 31;
constexpr int separation = 3;
constexpr int warmUp = 310;

std::uint32_t words[degree];
int front = separation;
int rear = 0;
bool seeded = false;

// word * 16807 mod 2^31 - 1 by Schrage's method, in 64 bits as on Linux, where a seed above
// 2^31 - 1 stays positive.
std::int64_t nextSeedWord(std::int64_t word) {
    const std::int64_t high = word / 127773;
    const std::int64_t low = word % 127773;
    const std::int64_t next = 16807 * low - 2836 * high;
    return next < 0 ? next + 2147483647 : next;
}

std::uint32_t step() {
    words[front] += words[rear];
    const std::uint32_t result = words[front] >> 1;
    front = (front + 1) % degree;
    rear = (rear + 1) % degree;
    return result;
}

} // namespace

extern "C" void srand(unsigned seed) {
    std::int64_t word = seed == 0 ? 1 : seed;
    words[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < degree; ++i) {
        word = nextSeedWord(word);
        words[i] = static_cast<std::uint32_t>(word);
    }
    front = separation;
    rear = 0;
    for (int i = 0; i < warmUp; ++i) {
        step();
    }
    seeded = true;
}

extern "C" int rand() {
    // As if srand(1) had been called: the numbers of a program that never seeds.
    if (!seeded) {
        srand(1);
    }
    return static_cast<int>(step());
}
