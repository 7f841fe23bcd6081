// What the plots of a series show: one point per row, its size on the x axis and its cost on
// the y axis. A row whose run gave no number (stopped at the time limit) has a text as its
// value; the plots show that text in place of a point or bar.
//
// Both plots switch to a logarithmic scale when the values span more than two powers of
// ten (the largest more than 100 times the smallest above zero), and say so.
#pragma once

#include "common/series/cell.h"

#include <string>
#include <vector>

namespace series {

struct point {
    cell x; // a number: the size of the run
    cell y; // the value, or a text for a run without one
};

// What a plot is about: its title and what each axis measures, with the unit
// ("Aufrufe von sucheWeg", "Groesse k").
struct chart {
    std::string title;
    std::string xAxis;
    std::string yAxis;
};

// True when positive values span more than two powers of ten, which a linear scale would
// squash into the bottom.
bool wantsLogScale(const std::vector<double>& values);

} // namespace series
