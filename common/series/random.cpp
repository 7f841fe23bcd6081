/*
 * Supplies pseudo-random 64-bit numbers and picks distinct indices with them. pickDistinct() draws
 * through below(), which draws through next(); equal starting states give equal picks.
 */
#include "common/series/random.h"

#include <cstddef>
#include <numeric>
#include <utility>

namespace series {

std::uint64_t generator::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// bound is a divisor and must not be zero.
std::uint64_t generator::below(std::uint64_t bound) {
    // Numbers under 2^64 mod bound would make the small results a little more likely; they
    // are drawn again.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t r = next();
        // For bound 10 the threshold is 6, so 0 to 5 are drawn again.
        if (r >= threshold) {
            return r % bound;
        }
    }
}

std::vector<std::int32_t> pickDistinct(std::int32_t k, std::int32_t n, generator& random) {
    if (n <= 0 || k <= 0) {
        return {};
    }
    if (k > n) {
        k = n;
    }
    std::vector<std::int32_t> cells(static_cast<std::size_t>(n));
    std::iota(cells.begin(), cells.end(), 0);
    // Shuffles only the first k places: j lies between i and n - 1, so a cell already placed is
    // not moved again and none repeats.
    for (std::int32_t i = 0; i < k; ++i) {
        const auto j =
            i + static_cast<std::int32_t>(random.below(static_cast<std::uint64_t>(n - i)));
        std::swap(cells[static_cast<std::size_t>(i)], cells[static_cast<std::size_t>(j)]);
    }
    cells.resize(static_cast<std::size_t>(k));
    return cells;
}

} // namespace series
