// sortcounter's series (--reihe=LISTE): for each n the counting sort of a single run with
// --zaehlen on the first n values of numgen, and beside its counts the inversions of the
// input, counted apart by merge sort; under the table whether the laws of bubblesort held
// in every row: exchanges = inversions, comparisons = n(n-1)/2.
#pragma once

#include "sortreihe.h"

#include "common/series/output.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sortcounter {

// The columns of the table and the file, and what the plots show.
std::vector<series::column> zaehlSpalten(const sortbench::sortReihe& reihe);
series::chart zaehlKurve(const sortbench::sortReihe& reihe);

// A law's line under the table: whether it held in every row, else in which rows it did
// not ("Vertauschungen = Inversionen: gilt nicht bei n = 10, 100").
std::string gesetzZeile(const std::string& gesetz, const std::vector<std::int32_t>& verletzt);

// Runs the series, the table on `out`; gives the exit status.
int reiheLaufen(const sortbench::sortReihe& reihe, std::FILE* out);

} // namespace sortcounter
