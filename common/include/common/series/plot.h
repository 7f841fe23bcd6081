// What the plots of a series show: one point per row, its size on the x axis and its cost on
// the y axis. A row whose run gave no number (stopped at the time limit) has a text as its
// value; the plots show that text in place of a point or bar.
//
// Both plots switch to a logarithmic scale when the values span more than two powers of
// ten (the largest more than 100 times the smallest above zero), and say so, unless the
// chart keeps its values linear. A value of zero has no place on a logarithmic scale: it is
// drawn as zero, apart from the scale, never at its smallest tick.
#pragma once

#include "common/series/cell.h"

#include <string>
#include <vector>

namespace series {

struct point {
    cell x; // a number: the size of the run
    cell y; // the value, or a text for a run without one
};

// How a plot may scale its values.
enum class scale {
    automatic, // logarithmic where the values span more than two powers of ten
    linear,    // always linear: shares in per cent, whose small ones a log scale would blow up
};

// What a plot is about: its title and what each axis measures, with the unit
// ("Aufrufe von sucheWeg", "Größe k"). The texts are UTF-8 with umlauts, as the SVG shows
// them; the terminal gets them in ASCII (asciiText).
struct chart {
    std::string title;
    std::string xAxis;
    std::string yAxis;
    scale values = scale::automatic;
};

// Whether the plot of a chart draws these values on a logarithmic scale.
bool logarithmicValues(const chart& about, const std::vector<double>& values);

// True when positive values span more than two powers of ten, which a linear scale would
// squash into the bottom.
bool wantsLogScale(const std::vector<double>& values);

} // namespace series
