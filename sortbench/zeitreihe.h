// sorttimer's series (--reihe=LISTE): for each n the plain sort of a single run on the first
// n values of numgen, timed by a monotonic clock in milliseconds with three decimals, where
// the whole seconds of the plain run would show only zeros.
#pragma once

#include "sortreihe.h"

#include "common/series/output.h"

#include <cstdio>
#include <vector>

namespace sorttimer {

// The columns of the table and the file, and what the plots show.
std::vector<series::column> zeitSpalten();
series::chart zeitKurve(sortbench::eingabeArt art);

// Runs the series, the table on `out`; gives the exit status.
int reiheLaufen(const sortbench::sortReihe& reihe, std::FILE* out);

} // namespace sorttimer
