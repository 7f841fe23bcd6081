// The inversions of an array, counted apart from the sort: sortcounter's exchanges must
// equal them, and with this count that is a check, not a copy of the same number.
#pragma once

#include <cstdint>

namespace sortbench {

// How many pairs of positions i < j among values[0] to values[count - 1] hold
// values[i] > values[j]; 0 for a count of 1 or less. Counted while merge-sorting a copy,
// in time n log n; the values stay as they are.
std::int64_t zaehleInversionen(const int values[], int count);

} // namespace sortbench
