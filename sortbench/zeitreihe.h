// sorttimer's series (--reihe=LISTE): for each n the plain sort of a single run on the first
// n values of numgen, timed by a monotonic clock in milliseconds with the decimals a short
// sort needs, where the whole seconds of the plain run would show only zeros.
#pragma once

#include "sortreihe.h"

#include "common/series/output.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace sorttimer {

// A sort's time in milliseconds with at least three significant digits: three decimals, or
// up to six, a nanosecond, for a sort of a few values ("0,000030"), so that no time shows
// as zero and the bars agree with their labels.
series::cell zeitInMs(std::chrono::nanoseconds dauer);

// The columns of the table and the file, and what the plots show.
std::vector<series::column> zeitSpalten(const sortbench::sortReihe& reihe);
series::chart zeitKurve(const sortbench::sortReihe& reihe);

// Runs the series, the table on `out`; gives the exit status.
int reiheLaufen(const sortbench::sortReihe& reihe, std::FILE* out);

} // namespace sorttimer
