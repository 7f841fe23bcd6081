// A small random generator whose numbers are the same on every platform and with every
// compiler, unlike rand or the distributions of <random>: a run with the same seed gives the
// same table under Linux and Windows alike.
//
//   series::generator random(seed);
//   const std::vector<std::int32_t> cells = series::pickDistinct(3, 16, random);
#pragma once

#include <cstdint>
#include <vector>

namespace series {

// SplitMix64 (Steele, Lea and Flood, 2014): a 64-bit counter stepped by a fixed odd number
// and mixed by two multiply-shift rounds.
class generator {
  public:
    explicit generator(std::uint64_t seed) : state_(seed) {}

    // The next 64 random bits.
    std::uint64_t next();
    // A number from 0 to bound - 1, each equally likely (bound > 0).
    std::uint64_t below(std::uint64_t bound);

  private:
    std::uint64_t state_;
};

// k different numbers from 0 to n - 1, every choice equally likely, in the order they were
// drawn: the first k places of a shuffle of 0 to n - 1. A k above n gives all n.
std::vector<std::int32_t> pickDistinct(std::int32_t k, std::int32_t n, generator& random);

} // namespace series
